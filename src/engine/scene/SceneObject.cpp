/*
 * Maintains the tree of objects and what follows from a place in it: activation, world transforms
 * and the components attached. Link and Unlink make the changes to the tree, and callers follow
 * them with RefreshActivation, which compares each object's effective state with the stored one
 * and runs the hooks that are due. World matrices are worked out lazily: a change marks the
 * subtree stale, and localToWorld rebuilds on demand from the root down. Cloning builds a dormant
 * copy first and activates it last.
 */
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/reflect/Describe.h"
#include "engine/scene/Scene.h"

namespace gr {

DESCRIBE(SceneObject, void, name, SetActive);

std::string SceneObject::path() const {
    return parent_ ? parent_->path() + '/' + name : name;
}

void SceneObject::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivation();
}

// The whole tree is marked before any hook runs, and all of it wakes before any of it is enabled. Each hook checks the
// state anew, as an earlier one may have changed it.
void SceneObject::RefreshActivation() {
    // The list is shared and used as a stack. With entries 0 to 2 pending, a hook that switches an
    // object with two components works on 3 and 4, then cuts the list back to 3. Indices are used
    // because such nested growth may reallocate it.
    std::vector<Ref<Component>>& affected = Scene::Get().affected_;
    const size_t first = affected.size();
    MarkActivation(affected);
    const size_t last = affected.size();
    for (size_t i = first; i < last; ++i) affected[i]->WakeIfDue();
    for (size_t i = first; i < last; ++i) affected[i]->Refresh();
    affected.resize(first);
}

void SceneObject::MarkActivation(std::vector<Ref<Component>>& affected) {
    const bool active = activeSelf_ && (parent_ ? parent_->active_ : !dormant_);
    // A child's state depends on the parent's, so an unchanged object ends the walk: nothing below
    // it can have changed either.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) {
        if (!active) component->StopAllRoutines();
        affected.emplace_back(*component);
    }
    for (SceneObject* child : children_) child->MarkActivation(affected);
}

SceneObject& SceneObject::Clone(SceneObject* parent) const {
    // The copy is put together outside the scene, as `parent` may lie inside the tree that is being copied.
    SceneObject& copy = Scene::Get().CreateDormant();
    CloneMap copies;
    // The whole tree is copied before any field, because a field may refer to an object or
    // component that comes later in the walk.
    CopyTreeTo(copy, copies);
    CopyFields(copies);

    // Unlink has to come first: siblings() picks the list from parent_ and dormant_, which Link
    // overwrites. Linking also clears dormant_, without which the copy could never become active.
    copy.Unlink();
    copy.Link(parent);
    if (copy.rect_) copy.rect_->Refit();
    copy.RefreshActivation();
    return copy;
}

void SceneObject::CopyTreeTo(SceneObject& copy, CloneMap& copies) const {
    copies.Add(*this, copy);
    copy.name = name;
    copy.layer = layer;
    copy.activeSelf_ = activeSelf_;
    copy.localPosition_ = localPosition_;
    copy.localRotation_ = localRotation_;
    copy.localScale_ = localScale_;
    if (rect_) {
        copy.rect_ = std::make_unique<UiRect>(copy);
        copy.rect_->CopyFrom(*rect_);
    }
    for (const auto& component : components_) {
        // Attach rather than Add, so that no hook runs before the fields have their values.
        Component& twin = copy.Attach(component->type());
        twin.enabled_ = component->enabled_;
        copies.Add(*component, twin);
    }
    for (const SceneObject* child : children_) child->CopyTreeTo(Scene::Get().Allocate(&copy), copies);
}

void SceneObject::CopyFields(const CloneMap& copies) const {
    for (const auto& component : components_) {
        Component* twin = copies(component.get());
        component->type().ForEachField([&](const FieldInfo& field) {
            if (!field.assign) return;
            field.assign(field.address(twin), field.address(component.get()));
            // The assignment leaves references pointing into the source tree; this turns those
            // that have a twin in the map towards the copy.
            field.type->Remap(field.address(twin), copies);
        });
    }
    for (const SceneObject* child : children_) child->CopyFields(copies);
}

void SceneObject::Destroy() {
    Scene::Get().doomed_.emplace_back(this);
}

// The object moves to the dormant roots, where switching it on has no effect, and waits there for
// RunDestruction. The second refresh matters if a hook switched it back on during
// SetActive(false): as a dormant root it then goes inactive again.
void SceneObject::DestroyNow() {
    Destroy();
    SetActive(false);
    Unlink();
    Link(nullptr, true);
    RefreshActivation();
}

std::vector<SceneObject*>& SceneObject::siblings() const {
    if (parent_) return parent_->children_;
    return dormant_ ? Scene::Get().dormantRoots_ : Scene::Get().roots_;
}

void SceneObject::Link(SceneObject* parent, bool dormant) {
    parent_ = parent;
    dormant_ = dormant;
    siblings().push_back(this);
    MarkMoved();
}

// Leaves parent_ and dormant_ as they were, so the object must be linked again, put back into the
// same list or freed.
void SceneObject::Unlink() {
    std::erase(siblings(), this);
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == parent_) return;
    if (parent && parent->IsUnder(*this)) return Log::Error("{} cannot be put under {}", path(), parent->path());

    // Nothing can be worked out from a placement of scale zero.
    const bool keepWorld =
        keep == Keep::World && !(parent_ && parent_->collapsed()) && !(parent && parent->collapsed());
    // World values are taken before Link, which changes the parent they are derived from.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 scale = worldScale();
    Unlink();
    Link(parent);
    if (keepWorld) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // Divided axis by axis: a world scale of 6 under a parent of 2 becomes a local scale of 3.
        SetLocalScale(parent ? scale / parent->worldScale() : scale);
    }
    if (rect_) rect_->Refit(!keepWorld);

    RefreshActivation();
    if (!active_) return;
    ForEachInTree([](SceneObject& each) { each.TellComponents([](Component& part) { part.OnParentChanged(); }); });
}

int SceneObject::siblingIndex() const {
    return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    Unlink();
    std::vector<SceneObject*>& list = siblings();
    // The index counts the list without this object: in A, B, C, moving A to 1 gives B, A, C.
    // Out-of-range values are clamped, which MakeLastSibling relies on, as it passes the size from
    // before the removal.
    list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), this);
}

void SceneObject::MakeLastSibling() {
    SetSiblingIndex(static_cast<int>(siblings().size()));
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (SceneObject* child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        // If the first "Bar" has no "Icon", the search for "Bar/Icon" goes on to the next child of
        // that name.
        if (SceneObject* found = slash == path.npos ? child : child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

void SceneObject::MarkMoved() {
    // Stopping here is sound only while everything below a stale object is stale too. localToWorld
    // keeps that true by refreshing the ancestors before it clears an object's own flag.
    if (moved_) return;
    moved_ = true;
    for (SceneObject* child : children_) child->MarkMoved();
}

void SceneObject::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    // Kept at unit length because SetRotation uses the conjugate as the inverse, and so that
    // repeated turns do not add up rounding errors.
    localRotation_ = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    MarkMoved();
}

void SceneObject::ResetLocalTransform() {
    localPosition_ = Vec3(0);
    localRotation_ = Quat(1, 0, 0, 0);
    // Marks the matrix stale for the two direct assignments above as well.
    SetLocalScale(Vec3(1));
}

Quat SceneObject::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vec3 SceneObject::worldScale() const {
    return parent_ ? parent_->worldScale() * localScale_ : localScale_;
}

void SceneObject::SetPosition(Vec3 position) {
    // Under a collapsed parent the call does nothing, since no local position could produce the
    // one asked for.
    if (!parent_)
        SetLocalPosition(position);
    else if (!parent_->collapsed())
        SetLocalPosition(parent_->ToLocal(position));
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

const Mat4& SceneObject::localToWorld() const {
    if (moved_) {
        Mat4 local = glm::mat4_cast(localRotation_);
        // Scaling the columns of the rotation applies scale first, then rotation, then
        // translation. Unrotated, with scale 2 and position (5, 0, 0), the local point (1, 0, 0)
        // lands at (7, 0, 0).
        for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale_[axis];
        local[3] = Vec4(localPosition_, 1);
        localToWorld_ = parent_ ? parent_->localToWorld() * local : local;
        moved_ = false;
    }
    return localToWorld_;
}

Mat4 SceneObject::worldToLocal() const {
    return collapsed() ? Mat4(0) : glm::affineInverse(localToWorld());
}

bool SceneObject::collapsed() const {
    // The determinant is the factor by which volume scales, so one flat axis is enough. A uniform
    // scale of 1e-6 gives 1e-18 and still counts as solid; 1e-7 gives 1e-21 and is collapsed.
    return std::abs(glm::determinant(Mat3(localToWorld()))) < 1e-20f;
}

UiRect& SceneObject::EnsureRect() {
    if (!rect_) {
        rect_ = std::make_unique<UiRect>(*this);
        rect_->Refit(false);
    }
    return *rect_;
}

Component& SceneObject::Attach(const TypeInfo& type) {
    if (!type.create || !type.IsA(TypeOf<Component>()))
        Log::Fatal(fmt::format("{} is not a component that can be made", type.name));
    Component& component = *components_.emplace_back(static_cast<Component*>(type.create().release()));
    // Set after construction, so a component's constructor cannot use its object or type yet.
    component.object_ = this;
    component.type_ = &type;
    return component;
}

Component& SceneObject::Add(const TypeInfo& type) {
    Component& component = Attach(type);
    component.Refresh();
    return component;
}

Component* SceneObject::Get(const TypeInfo& type) const {
    for (const auto& component : components_)
        if (component->type().IsA(type)) return component.get();
    return nullptr;
}

}  // namespace gr
