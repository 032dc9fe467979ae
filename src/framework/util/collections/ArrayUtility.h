#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

/// Searches, and changed copies; the array that is handed in stays as it is. An index must lie inside it.
namespace gr::ArrayUtility {

/// The first match, or null.
template <class Range, class Predicate>
auto FindA(Range& array, Predicate func) {
    const auto found = std::ranges::find_if(array, func);
    return found == std::ranges::end(array) ? nullptr : &*found;
}

template <class T, class Predicate>
std::vector<T> FindAll(std::vector<T> array, Predicate func) {
    std::erase_if(array, std::not_fn(func));
    return array;
}

template <class T>
std::vector<T> Copy(std::vector<T> array) {
    return array;
}

template <class T>
std::vector<T> Add(std::vector<T> array, T item) {
    array.push_back(std::move(item));
    return array;
}

/// `index` may be the length.
template <class T>
std::vector<T> Insert(std::vector<T> array, T item, size_t index) {
    array.insert(array.begin() + index, std::move(item));
    return array;
}

template <class T>
std::vector<T> RemoveAt(std::vector<T> array, size_t index) {
    array.erase(array.begin() + index);
    return array;
}

/// Without the first element that equals `item`.
template <class T>
std::vector<T> Remove(std::vector<T> array, const T& item) {
    if (const auto found = std::ranges::find(array, item); found != array.end()) array.erase(found);
    return array;
}

template <class T>
std::vector<T> Move(const std::vector<T>& array, size_t oldIndex, size_t newIndex) {
    return Insert(RemoveAt(array, oldIndex), array[oldIndex], newIndex);
}

template <class T, class Less = std::less<>>
std::vector<T> Sort(std::vector<T> array, Less comparer = {}) {
    std::ranges::sort(array, comparer);
    return array;
}

template <class T>
std::vector<T> Reverse(std::vector<T> array) {
    std::ranges::reverse(array);
    return array;
}

/// Of two elements with one key, the later is kept.
template <class T, class KeyOf>
auto ToDictionary(const std::vector<T>& array, KeyOf func) {
    std::map<std::decay_t<std::invoke_result_t<KeyOf, const T&>>, T> map;
    for (const T& element : array) map.insert_or_assign(std::invoke(func, element), element);
    return map;
}

}  // namespace gr::ArrayUtility
