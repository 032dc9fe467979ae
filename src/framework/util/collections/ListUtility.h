#pragma once

#include <functional>
#include <map>
#include <optional>
#include <type_traits>

#include "engine/core/Log.h"

/// Walks by index, so that `func` may append to the list.
namespace gr::ListUtility {

/// Appends at most `count` of `adds`.
template <class T>
void AddRange(std::vector<T>& list, std::vector<T> adds, size_t count) {
    list.insert(list.end(), adds.begin(), adds.begin() + std::min(count, adds.size()));
}

/// Calls `func(element, index)`. What is appended on the way is not visited.
template <class List, class Function>
void ForEachi(List& list, Function func) {
    for (size_t i = 0, count = list.size(); i < std::min(count, list.size()); ++i) func(list[i], i);
}

template <class List, class Function>
void ForEach(List& list, Function func) {
    ForEachi(list, [&](auto& element, size_t) { func(element); });
}

/// What is appended on the way is visited too.
template <class List, class Predicate>
void ForEachBreakOnTrue(List& list, Predicate func) {
    for (size_t i = 0; i < list.size(); ++i)
        if (func(list[i])) return;
}

/// An index past the end gives the last element, and an empty list null; both with a warning.
template <class List>
auto Get(List& list, size_t indx) -> decltype(&list[0]) {
    if (list.empty()) {
        Log::Warning("一个元素都没有 还要去索引{}的值", indx);
        return nullptr;
    }
    if (indx >= list.size()) Log::Warning("数组越界了!count ={},indx = {}", list.size(), list.size() - 1);
    return &list[std::min(indx, list.size() - 1)];
}

/// Nothing, with a log line that names the key when it can, if two elements have one key.
template <class T, class KeyOf>
auto ToDictionary(const std::vector<T>& list, KeyOf func) {
    using Key = std::decay_t<std::invoke_result_t<KeyOf, const T&>>;
    std::optional<std::map<Key, T>> map(std::in_place);
    for (const T& element : list) {
        const auto [place, added] = map->try_emplace(std::invoke(func, element), element);
        if (added) continue;
        if constexpr (fmt::is_formattable<Key>::value)
            Log::Error("Two elements of a list have the key {}", place->first);
        else
            Log::Error("Two elements of a list have the same key");
        map.reset();
        break;
    }
    return map;
}

}  // namespace gr::ListUtility
