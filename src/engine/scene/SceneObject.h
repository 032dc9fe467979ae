#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/UiRect.h"

namespace gr {

enum class Keep { World, Local };
enum class Search { Active, All };

/// A named place in the scene's tree, with a transform, components and, in the UI, a rectangle. The scene owns it: make
/// one with Scene::Create or Clone, end it with Destroy, and remember it with a Ref.
class SceneObject final : public Object {
public:
    std::string name;
    int layer = 0;

    /// The names from the root down to this object, joined by "/".
    std::string path() const;
    std::string label() const override { return path(); }

    /// The object's own switch.
    bool activeSelf() const { return activeSelf_; }
    /// In the scene, and switched on like all its ancestors.
    bool active() const { return active_; }
    void SetActive(bool active);

    /// Copies the object and all below it, with the same local placement, under `parent` (null: as a root). References
    /// into the copied tree point into the copy. An active copy has woken when this returns.
    SceneObject& Clone(SceneObject* parent) const;
    /// The object, its children and their components go at the end of the frame.
    void Destroy();
    /// The same, but deactivated and taken out of the tree at once.
    void DestroyNow();

    // --- Tree

    SceneObject* parent() const { return parent_; }
    /// Changed by re-parenting and cloning: loop over a copy if the loop does either.
    const std::vector<SceneObject*>& children() const { return children_; }
    /// Makes it the last child of `parent` (null: a root). Nothing happens if that is its parent already.
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void MakeLastSibling();
    /// The descendant at a path of names such as "Bar/Icon", active or not.
    SceneObject* FindChild(std::string_view path) const;
    /// True for the object itself too.
    bool IsUnder(const SceneObject& ancestor) const;

    /// Calls `visit(SceneObject&)` for this object and all below it, parents first.
    template <class Visitor>
    void ForEachInTree(Visitor&& visit) {
        visit(*this);
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInTree(visit);
    }

    // --- Transform

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEulerAngles() const { return ToEuler(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    /// Local position and rotation zero, scale one.
    void ResetLocalTransform();

    Vec3 position() const { return localToWorld()[3]; }
    Quat rotation() const;
    Vec3 eulerAngles() const { return ToEuler(rotation()); }
    /// The product of the local scales from the root down.
    Vec3 worldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * FromEuler(degrees)); }

    const Mat4& localToWorld() const;
    /// All zero for an object that is scaled to nothing.
    Mat4 worldToLocal() const;
    Vec3 ToWorld(Vec3 localPoint) const { return localToWorld() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const { return worldToLocal() * Vec4(worldPoint, 1); }
    /// Scaled to nothing, by itself or an ancestor: not drawn, touched or hit.
    bool collapsed() const;

    /// Null outside the UI.
    UiRect* rect() const { return rect_.get(); }
    UiRect& EnsureRect();

    // --- Components

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// On an active object the component has woken when this returns.
    Component& Add(const TypeInfo& type);
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    Component* Get(const TypeInfo& type) const;
    /// The first component that is a `T`, which may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components_)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }

    /// On this object or the nearest ancestor that has one, active or not.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }

    /// On this object or below it, depth first. Search::Active passes over children that are switched off.
    template <class T>
    T* GetInChildren(Search search = Search::Active) const {
        if (T* found = Get<T>()) return found;
        for (const SceneObject* child : children_)
            if (search == Search::All || child->activeSelf_)
                if (T* found = child->GetInChildren<T>(search)) return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
        std::vector<T*> found;
        Collect(found, search);
        return found;
    }

    /// Calls `tell(Component&)` for each running component. It may add components or deactivate the object.
    template <class Function>
    void TellComponents(Function&& tell) {
        for (size_t i = 0; i < components_.size(); ++i)
            if (components_[i]->running()) tell(*components_[i]);
    }

private:
    friend class Scene;
    friend class UiRect;

    SceneObject() = default;

    template <class T>
    void Collect(std::vector<T*>& found, Search search) const {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        for (const SceneObject* child : children_)
            if (search == Search::All || child->activeSelf_) child->Collect(found, search);
    }

    std::vector<SceneObject*>& siblings() const;
    Component& Attach(const TypeInfo& type);
    void Link(SceneObject* parent, bool dormant = false);
    void Unlink();
    void CopyTreeTo(SceneObject& copy, CloneMap& copies) const;
    void CopyFields(const CloneMap& copies) const;
    void RefreshActivation();
    void MarkActivation(std::vector<Ref<Component>>& affected);
    void MarkMoved();

    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::unique_ptr<UiRect> rect_;

    Vec3 localPosition_;
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 localToWorld_{1};
    /// If an object's matrix is stale, so are those of all below it.
    mutable bool moved_ = true;

    /// Index in the scene's list of all objects.
    size_t slot_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
    /// The root of a template, or of a tree that awaits destruction: never active.
    bool dormant_ = false;
};

}  // namespace gr
