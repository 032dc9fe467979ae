#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace gr {

/// A double-buffered queue: any thread may add to one half while one thread empties the other.
template <class T>
class QueueAsync {
public:
    void Enqueue(T t) {
        const std::scoped_lock lock(locked);
        enQueue.push_back(std::move(t));
    }

    void SwitchQueueIndex() {
        const std::scoped_lock lock(locked);
        enQueue.swap(deQueue);
    }

    /// Delivers, in order, what has been added so far. What is added meanwhile waits for the next call.
    void DequeueSafeAll(const std::function<void(T&)>& func) {
        SwitchQueueIndex();
        for (; !deQueue.empty(); deQueue.pop_front())
            if (func) func(deQueue.front());
    }

    /// Of the half that is not receiving.
    size_t Count() const { return deQueue.size(); }

private:
    std::mutex locked;
    std::deque<T> enQueue;
    std::deque<T> deQueue;
};

}  // namespace gr
