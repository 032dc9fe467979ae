/*
 * Keeps a stack of cleanups that is emptied from the top.
 */
#include "engine/core/Service.h"

#include <vector>

namespace gr {
namespace {

constinit std::vector<std::function<void()>> cleanups;

}  // namespace

void AtShutdown(std::function<void()> cleanup) {
    cleanups.push_back(std::move(cleanup));
}

void RunShutdownCleanups() {
    while (!cleanups.empty()) {
        // Taken off before it runs, so a cleanup may itself call AtShutdown.
        const auto cleanup = std::move(cleanups.back());
        cleanups.pop_back();
        cleanup();
    }
}

}  // namespace gr
