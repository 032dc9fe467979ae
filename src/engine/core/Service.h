#pragma once

#include <functional>

#include "engine/core/Log.h"

namespace gr {

/// Base of the systems that the engine makes when it starts and ends when it shuts down. One of each exists at a time.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Get() {
        if (!current_) [[unlikely]]
            Log::Fatal(__PRETTY_FUNCTION__);
        return static_cast<T&>(*current_);
    }
    static bool Exists() { return current_ != nullptr; }

protected:
    Service() { current_ = this; }
    ~Service() { current_ = nullptr; }

private:
    static inline Service* current_ = nullptr;
};

/// Runs `cleanup` once when the engine shuts down, after the scene is gone; the last one given runs first.
void AtShutdown(std::function<void()> cleanup);
void RunShutdownCleanups();

}  // namespace gr
