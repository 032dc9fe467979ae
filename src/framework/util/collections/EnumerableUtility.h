#pragma once

#include <limits>

#include "framework/util/collections/ArrayUtility.h"

/// The element with the best key, or null. The first wins a tie, and a key that is the worst of its type never wins.
namespace gr::EnumerableUtility {

using ArrayUtility::FindA;

template <class Range, class KeyOf, class Key, class Better>
auto Best(Range& list, KeyOf func, Key& best, Better better) {
    decltype(&*std::ranges::begin(list)) winner = nullptr;
    for (auto& element : list) {
        const Key key = std::invoke(func, element);
        if (!better(key, best)) continue;
        best = key;
        winner = &element;
    }
    return winner;
}

template <class Range, class KeyOf, class Key>
auto Max(Range& list, KeyOf func, Key& maxf) {
    maxf = std::numeric_limits<Key>::lowest();
    return Best(list, func, maxf, std::greater());
}

template <class Range, class KeyOf, class Key>
auto Min(Range& list, KeyOf func, Key& minf) {
    minf = std::numeric_limits<Key>::max();
    return Best(list, func, minf, std::less());
}

template <class Range, class KeyOf>
auto Max(Range& list, KeyOf func) {
    std::decay_t<std::invoke_result_t<KeyOf, std::ranges::range_reference_t<Range>>> key{};
    return Max(list, func, key);
}

template <class Range, class KeyOf>
auto Min(Range& list, KeyOf func) {
    std::decay_t<std::invoke_result_t<KeyOf, std::ranges::range_reference_t<Range>>> key{};
    return Min(list, func, key);
}

}  // namespace gr::EnumerableUtility
