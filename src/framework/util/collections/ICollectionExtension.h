#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

/// Applies the changes that were put off while a collection was being walked. `has` says whether `list` holds any.
namespace gr::ICollectionExtension {

template <class Collection, class List>
void Add(Collection& self, List& list, bool& has) {
    if (!std::exchange(has, false)) return;
    std::ranges::move(list, std::inserter(self, self.end()));
    list.clear();
}

template <class Collection, class List>
void Remove(Collection& self, List& list, bool& has) {
    if (!std::exchange(has, false)) return;
    for (const auto& element : list)
        if (const auto found = std::ranges::find(self, element); found != self.end()) self.erase(found);
    list.clear();
}

}  // namespace gr::ICollectionExtension
