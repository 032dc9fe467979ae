#pragma once

#include "framework/util/collections/ArrayUtility.h"

namespace gr::HashSetExtention {

/// The first match in the set's own order, or null.
template <class Set, class Predicate>
auto Find(const Set& self, Predicate predicate) {
    return ArrayUtility::FindA(self, predicate);
}

}  // namespace gr::HashSetExtention
