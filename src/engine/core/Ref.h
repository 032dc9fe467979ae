#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"

namespace gr {

/// A pointer to an Object that tests false once the object is gone. Store a Ref; pass references and pointers.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? target->life() : Lifetime::Watch()) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life_.alive() ? target_ : nullptr; }
    explicit operator bool() const { return life_.alive(); }

    T& operator*() const {
        if (!life_.alive()) [[unlikely]]
            Log::Fatal(__PRETTY_FUNCTION__);
        return *target_;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    Lifetime::Watch life_;
};

}  // namespace gr
