#pragma once

#include <memory>
#include <mutex>

#include "engine/core/Lifetime.h"
#include "engine/core/Service.h"

namespace gr {

/// Base of the managers that are plain objects; describe one with void as its base. The first access makes it, and it
/// lives until the engine shuts down.
template <class T>
class SingleInstance : public Object {
public:
    static T& GetInstance() {
        const std::scoped_lock lock(m_lockObj);
        if (!m_instance) {
            auto made = std::make_shared<T>();
            m_instance = made.get();
            AtShutdown([made] { Release(); });
        }
        return *m_instance;
    }
    static T& instance() { return GetInstance(); }
    static T& Instance() { return GetInstance(); }

    /// The next access makes a fresh one. References to the old one stay good.
    static void Release() { m_instance = nullptr; }

private:
    static inline T* m_instance = nullptr;
    static inline std::mutex m_lockObj;
};

// The family's other names. They promise the same, or less.
template <class T>
using Singleton = SingleInstance<T>;
template <class T>
using SingletonObject = SingleInstance<T>;
template <class T>
using SingletonObjectAsync = SingleInstance<T>;

}  // namespace gr
