#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Callback.h"

namespace gr {

/// A list of listeners, called in the order in which they were added. A subscription ends with its owner.
///
/// Listeners may change the list while it is being called: one that is removed is not called any more, and one that is
/// added waits for the next time.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    /// Adding a listener that is there already changes nothing.
    void Add(Listener listener) {
        if (depth_ == 0) std::erase_if(listeners_, [](const Listener& each) { return !each; });
        if (std::ranges::none_of(listeners_, [&](const Listener& each) { return each && each == listener; }))
            listeners_.push_back(std::move(listener));
    }
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Listener(owner, std::move(function)));
    }

    void Remove(const Listener& listener) { std::ranges::replace(listeners_, listener, Listener()); }
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Listener(owner, method));
    }

    void Clear() { std::ranges::fill(listeners_, Listener()); }

    /// Raises the event.
    void operator()(Args... args) {
        ++depth_;
        for (size_t i = 0, count = listeners_.size(); i < count; ++i) listeners_[i](args...);
        --depth_;
    }

    /// Includes ended subscriptions, which test false.
    const std::vector<Listener>& listeners() const { return listeners_; }

private:
    std::vector<Listener> listeners_;
    int depth_ = 0;
};

}  // namespace gr
