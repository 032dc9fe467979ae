/*
 * Keeps the scene's objects in one owning list and drives their components through the steps of a
 * frame. Objects enter through Allocate, which also links them into the tree, and leave through
 * Free at the end of RunDestruction or together in Clear. Enlist queues a component for its start
 * and for the phases it wants; RunStarts and RunPhase then work through those queues. Hooks may
 * change the scene while a step runs, so the queues hold Refs and are walked by index.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Template.h"

namespace gr {
namespace {

/// The first non-null answer of `pick(SceneObject&)` among the active objects.
template <class Pick>
std::invoke_result_t<Pick, SceneObject&> FindActive(const std::vector<SceneObject*>& objects, const Pick& pick) {
    for (SceneObject* object : objects) {
        // An inactive object hides its whole subtree, since nothing below it can be active.
        if (!object->active()) continue;
        if (auto* found = pick(*object)) return found;
        if (auto* found = FindActive(object->children(), pick)) return found;
    }
    return nullptr;
}

}  // namespace

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
    SceneObject& object = Get().Allocate(parent);
    object.name = std::move(name);
    // The layer is taken over once, here; later changes to the parent's layer do not follow.
    if (parent) object.layer = parent->layer;
    object.RefreshActivation();
    return object;
}

SceneObject* Scene::Spawn(std::string_view path, SceneObject* parent) {
    const auto source = Resources::Load<Template>(path);
    return source ? &source->root().Clone(parent) : nullptr;
}

SceneObject* Scene::Find(std::string_view name) {
    return FindActive(Get().roots_, [&](SceneObject& object) { return object.name == name ? &object : nullptr; });
}

Component* Scene::Find(const TypeInfo& type) {
    return FindActive(Get().roots_, [&](SceneObject& object) { return object.Get(type); });
}

SceneObject& Scene::CreateDormant() {
    return Allocate(nullptr, true);
}

SceneObject& Scene::Allocate(SceneObject* parent, bool dormant) {
    SceneObject& object = *objects_.emplace_back(new SceneObject());
    object.slot_ = objects_.size() - 1;
    object.Link(parent, dormant);
    return object;
}

void Scene::Free(SceneObject& object) {
    for (SceneObject* child : object.children_) Free(*child);
    // Read only now, because freeing the children may have moved this object to another slot. The
    // last object fills the gap: freeing slot 1 of 4 moves the object in slot 3 to slot 1.
    const size_t slot = object.slot_;
    std::swap(objects_[slot], objects_.back());
    objects_[slot]->slot_ = slot;
    objects_.pop_back();
}

void Scene::Enlist(Component& component) {
    if (!component.started_) starting_.emplace_back(component);
    for (int phase = 0; phase < Component::kPhaseCount; ++phase)
        if (component.wants_[phase] && !std::exchange(component.listed_[phase], true))
            phases_[phase].emplace_back(component);
}

void Scene::RunStarts() {
    for (size_t i = 0; i < starting_.size(); ++i) {
        Component* component = starting_[i].get();
        // Setting started_ before the call lets a component that was queued twice start only once.
        // One that is not running now drops out of the queue and has to be enlisted again.
        if (component && component->running_ && !std::exchange(component->started_, true)) component->OnStart();
    }
    starting_.clear();
}

void Scene::RunPhase(Component::Phase phase, void (Component::*hook)()) {
    std::vector<Ref<Component>>& list = phases_[phase];
    for (size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i].get();
        if (component && component->running_ && component->started_) (component->*hook)();
    }
    // The flag goes down together with the entry, so that Enlist can add the component again
    // later; a flag left up would keep it out of the phase.
    std::erase_if(list, [phase](const Ref<Component>& component) {
        if (!component) return true;
        component->listed_[phase] = component->running_ && component->wants_[phase];
        return !component->listed_[phase];
    });
}

void Scene::RunFixedStep() {
    RunPhase(Component::kFixedStep, &Component::OnFixedStep);
}

void Scene::RunUpdates() {
    RunPhase(Component::kUpdate, &Component::OnUpdate);
}

void Scene::RunLateUpdates() {
    RunPhase(Component::kLateUpdate, &Component::OnLateUpdate);
}

void Scene::RunDestruction() {
    for (size_t i = 0; i < doomed_.size(); ++i) {
        SceneObject* object = doomed_[i].get();
        // Null if the object was doomed twice or has already gone with an ancestor.
        if (!object) continue;
        object->SetActive(false);
        object->ForEachInTree([](SceneObject& each) {
            for (size_t k = 0; k < each.components_.size(); ++k)
                if (Component& component = *each.components_[k]; component.awake_) component.OnDestroy();
        });
        object->Unlink();
        Free(*object);
    }
    doomed_.clear();
}

void Scene::TellBackground(bool inBackground) {
    // Gathered first, since a hook may re-parent or clone objects and so change the lists being
    // walked.
    std::vector<SceneObject*> objects;
    for (SceneObject* root : roots_) root->ForEachInTree([&](SceneObject& each) { objects.push_back(&each); });
    for (SceneObject* object : objects)
        object->TellComponents([&](Component& component) { component.OnBackground(inBackground); });
}

// All objects are disabled before any is freed, so that a hook can still reach the others.
void Scene::Clear() {
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->SetActive(false);
    for (size_t i = 0; i < objects_.size(); ++i)
        for (size_t k = 0; k < objects_[i]->components_.size(); ++k)
            if (Component& component = *objects_[i]->components_[k]; component.awake_) component.OnDestroy();
    roots_.clear();
    dormantRoots_.clear();
    objects_.clear();
}

}  // namespace gr
