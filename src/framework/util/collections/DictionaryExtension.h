/*
 * Walks maps in key order to convert, filter or merge them, and fetches values that are made when
 * missing. Filters and conversions leave their source unchanged; merges and fetches alter the map
 * they are given.
 */
#pragma once

#include <map>
#include <vector>

/// Filters and merges of maps. A predicate takes a key and a value.
namespace gr::DictionaryExtension {

template <class K, class V, class Function>
auto ConvertAll(const std::map<K, V>& self, Function func) {
    // The decayed type makes the new map own its values even if `func` returns a reference.
    std::map<K, std::decay_t<std::invoke_result_t<Function, const V&>>> converted;
    for (const auto& [key, value] : self) converted.emplace(key, func(value));
    return converted;
}

template <class K, class V, class Predicate>
void FindAll(const std::map<K, V>& self, std::map<K, V>& dic, Predicate func) {
    // A key that `dic` already has keeps its old value, as emplace doesn't overwrite.
    for (const auto& [key, value] : self)
        if (func(key, value)) dic.emplace(key, value);
}

template <class K, class V, class Predicate>
void FindAll(const std::map<K, V>& self, std::vector<V>& list, Predicate func) {
    // Matches are appended behind whatever the list already holds.
    for (const auto& [key, value] : self)
        if (func(key, value)) list.push_back(value);
}

template <class K, class V, class Predicate>
std::map<K, V> FindAll(const std::map<K, V>& self, Predicate func) {
    std::map<K, V> found;
    FindAll(self, found, func);
    return found;
}

template <class K, class V>
void Add(std::map<K, V>& self, const std::map<K, V>& src, bool isoverride) {
    // Merging {1: b, 2: c} into {1: a} gives {1: b, 2: c} with `isoverride`, else {1: a, 2: c}.
    for (const auto& [key, value] : src)
        if (isoverride || !self.contains(key)) self.insert_or_assign(key, value);
}

/// `newfunc` is called only for a key that is missing.
template <class K, class V, class Make>
V& GetOrNewAdd(std::map<K, V>& self, const std::type_identity_t<K>& k, Make newfunc) {
    const auto found = self.find(k);
    // The reference survives later insertions, until its element is erased.
    return (found != self.end() ? found : self.emplace(k, newfunc()).first)->second;
}

template <class K, class V>
V& GetOrNewAdd(std::map<K, V>& self, const std::type_identity_t<K>& k) {
    // A missing key gets a value-initialized V, such as 0 for int.
    return self[k];
}

}  // namespace gr::DictionaryExtension
