#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/SceneObject.h"

namespace gr {

/// Owns every scene object and runs their components' hooks.
class Scene : public Service<Scene> {
public:
    ~Scene() { Clear(); }

    /// An empty, active object.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// A clone of the template at `path`; null, with a log line, if there is none.
    static SceneObject* Spawn(std::string_view path, SceneObject* parent = nullptr);

    // Searches find active objects only, depth first.
    static SceneObject* Find(std::string_view name);
    static Component* Find(const TypeInfo& type);
    template <class T>
    static T* Find() {
        return static_cast<T*>(Find(TypeOf<T>()));
    }

    const std::vector<SceneObject*>& roots() const { return roots_; }
    /// Templates count too.
    size_t objectCount() const { return objects_.size(); }

    /// The root of a tree that is never active, for templates to be built under.
    SceneObject& CreateDormant();

    // The steps of a frame.
    void RunStarts();
    void RunFixedStep();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestruction();

    void TellBackground(bool inBackground);
    /// Disables and destroys everything.
    void Clear();

private:
    friend class Component;
    friend class SceneObject;

    SceneObject& Allocate(SceneObject* parent, bool dormant = false);
    void Free(SceneObject& object);
    void Enlist(Component& component);
    void RunPhase(Component::Phase phase, void (Component::*hook)());

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::vector<SceneObject*> dormantRoots_;
    std::vector<Ref<Component>> starting_;
    std::vector<Ref<Component>> phases_[Component::kPhaseCount];
    std::vector<Ref<SceneObject>> doomed_;
    /// Components whose objects changed activation and whose hooks are due; nested changes stack on top.
    std::vector<Ref<Component>> affected_;
};

}  // namespace gr
