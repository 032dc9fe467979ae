#pragma once

#include <algorithm>

namespace gr {

/// The wait of an entry of the overlay for its next offer. The entry keeps the count in fields of its own, where its
/// readers find them, and the wait counts in them: either the seconds spent, up from none until they reach the length
/// of the wait, or the seconds left, down to none. Each entry ticks it on its own clock, with its own step.
template <class Seconds>
class Cooldown {
public:
    /// Counts the seconds spent in `spent`, up to `length`.
    Cooldown(Seconds& spent, Seconds& length) : count_(spent), length_(&length) {}
    /// Counts the seconds left in `left`.
    explicit Cooldown(Seconds& left) : count_(left) {}

    Cooldown(const Cooldown&) = delete;
    Cooldown& operator=(const Cooldown&) = delete;

    /// Begins a wait of `length` seconds.
    void Start(Seconds length) {
        if (length_) {
            *length_ = length;
            count_ = Seconds{};
        } else {
            count_ = length;
        }
    }

    /// Counts `step` more seconds, and tells whether the wait is over. Seconds left never go below none.
    bool Count(Seconds step) {
        if (!length_) {
            count_ = std::max(count_, step) - step;
            return count_ <= Seconds{};
        }
        count_ += step;
        return count_ >= *length_;
    }

private:
    Seconds& count_;
    /// None when counting down.
    Seconds* length_ = nullptr;
};

}  // namespace gr
