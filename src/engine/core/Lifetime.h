#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gr {

/// A span of time that others can watch without owning anything: a slot in one table, and the generation the slot had
/// when the span began. Main thread only.
class Lifetime {
public:
    class Watch {
    public:
        bool alive() const { return generation_ != 0 && generations_[slot_] == generation_; }
        bool operator==(const Watch&) const = default;

    private:
        friend class Lifetime;
        uint32_t slot_ = 0;
        uint32_t generation_ = 0;
    };

    Lifetime();
    ~Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Watch watch() const { return watch_; }

    /// Ends the span for all who watch it, and begins a new one.
    void Renew();

private:
    static std::vector<uint32_t> generations_;
    Watch watch_;
};

/// Anything that a Ref can point to, or that can own a subscription or a tween.
class Object {
public:
    virtual ~Object() = default;

    Lifetime::Watch life() const { return lifetime_.watch(); }
    /// What a person would call it in a report.
    virtual std::string label() const { return "object"; }

private:
    Lifetime lifetime_;
};

}  // namespace gr
