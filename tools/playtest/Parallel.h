#pragma once

#include <sys/types.h>

#include <functional>
#include <vector>

#include "engine/core/Json.h"

namespace gr {

/// Starts a process that does `work`. Its status is 0 unless that throws or crashes.
pid_t InProcess(const std::function<void()>& work);

/// The results of `work(0)` to `work(count - 1)`, each worked out in a process of its own, since a process holds one
/// engine at a time. As many run at once as there are processors. Throws if one of them dies.
std::vector<Json> InParallel(int count, const std::function<Json(int)>& work);

}  // namespace gr
