#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"

namespace gr {

/// Clones of the object of one component, for reuse. Showing and hiding them is up to the two actions.
template <class T>
class ComponentPool {
public:
    using Action = std::function<void(T&)>;

    /// `isExistObj` says that `temp` stands in the scene, and may be handed out itself.
    void CreateFromTemplete(T& temp, bool isExistObj, Action actionOnSpawn, Action actionOnRecycle,
                            SceneObject* parent = nullptr) {
        _actionOnSpawn = std::move(actionOnSpawn);
        _actionOnRecycle = std::move(actionOnRecycle);
        _templete = temp;
        _parent = parent;
        if (!isExistObj) return;
        Recycle(temp);
        ++countAll_;
    }

    T& Spawn() {
        countAll_ -= static_cast<int>(std::erase(_stack, nullptr));
        if (_stack.empty()) {
            _stack.emplace_back(_templete->object().Clone(_parent.get()).template Get<T>());
            ++countAll_;
        }
        T& element = *_stack.back();
        _stack.pop_back();
        if (_actionOnSpawn) _actionOnSpawn(element);
        return element;
    }

    void Recycle(T& element) {
        if (!_stack.empty() && _stack.back().get() == &element)
            return Log::Error("Internal error. The element has already recycle.");
        if (_actionOnRecycle) _actionOnRecycle(element);
        _stack.emplace_back(element);
    }

    void Clear() { _stack.clear(); }

    int countAll() const { return countAll_; }
    int countInactive() const { return static_cast<int>(_stack.size()); }
    int countActive() const { return countAll() - countInactive(); }

private:
    int countAll_ = 0;
    std::vector<Ref<T>> _stack;
    Action _actionOnSpawn;
    Action _actionOnRecycle;
    Ref<T> _templete;
    Ref<SceneObject> _parent;
};

}  // namespace gr
