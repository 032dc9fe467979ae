/*
 * Lends out scene objects and takes them back for reuse. Each kind has a free and a busy list:
 * Take moves an object from the first to the second, or makes one through its callback, and
 * GiveBack moves it back under the holder. The Get and Back pairs only choose the lists and the
 * source of a new object. Take leaves the parent alone, so a borrowed object stays under the
 * holder until its borrower moves it.
 */
#include "stage/mesh/C3SegmentPool.h"

#include "engine/core/reflect/Describe.h"
#include "stage/mesh/CircleMaker3D.h"
#include "stage/mesh/CreateMeshSegment.h"

namespace gr {

DESCRIBE(C3SegmentPool, Component, MaxSegmentNum, obj_segment, make_boundary, obj_combine, parent_allobj,
         unuseMeshSegment, busyMeshSegment, list_unuseboundary, list_busyboundary, list_unuseCombine, list_busyCombine,
         list_unuseLevel, list_busyLevel, list_GoldEffect, list_busyGoldEffect, list_NullObj, list_busyNullObj);

void C3SegmentPool::OnWake() {
    SingletonMono::OnWake();
    if (!parent_allobj) {
        parent_allobj = Scene::Create("Pooled", &object());
        parent_allobj->SetActive(false);
    }
    // A free list that already has objects is not filled again. Without a template, nothing is
    // made in advance.
    if (!obj_segment || !unuseMeshSegment.empty()) return;
    for (int i = 0; i < MaxSegmentNum; ++i) unuseMeshSegment.emplace_back(Copy(*obj_segment));
}

template <class Make>
SceneObject& C3SegmentPool::Take(List& free, List& busy, Make make) {
    if (free.empty()) {
        // An object that was destroyed along with its borrower will never come back.
        std::erase(busy, nullptr);
        return *busy.emplace_back(make());
    }
    // The object that has waited longest goes out first. It keeps what its last borrower set, so
    // each borrower must set all that it relies on.
    busy.push_back(free.front());
    free.erase(free.begin());
    return *busy.back();
}

// An object that is not in the busy list is left as it is. Otherwise one given back twice would be
// free twice, and go to two borrowers.
void C3SegmentPool::GiveBack(List& free, List& busy, SceneObject& object) {
    const auto found = std::ranges::find(busy, &object, &Ref<SceneObject>::get);
    if (found == busy.end()) return;
    busy.erase(found);
    free.emplace_back(object);
    object.SetParent(parent_allobj.get());
}

SceneObject& C3SegmentPool::Copy(const SceneObject& source) {
    SceneObject& copy = source.Clone(parent_allobj.get());
    copy.ResetLocalTransform();
    return copy;
}

// If the template cannot be spawned, an empty object named after the path takes its place, so Take
// gets an object either way.
SceneObject& C3SegmentPool::Copy(std::string_view templatePath) {
    SceneObject* copy = Scene::Spawn(templatePath, parent_allobj.get());
    if (!copy) return Scene::Create(std::string(templatePath), parent_allobj.get());
    copy->ResetLocalTransform();
    return *copy;
}

CreateMeshSegment& C3SegmentPool::GetSegment() {
    return Take(unuseMeshSegment, busyMeshSegment, [this] { return &Copy(*obj_segment); })
        .GetOrAdd<CreateMeshSegment>();
}

void C3SegmentPool::BackSegment(CreateMeshSegment& ms) {
    GiveBack(unuseMeshSegment, busyMeshSegment, ms.object());
}

// A reused cap keeps its pieces and the size they were drawn for, which lets CreateBoundary skip
// the drawing when the size is the same.
CircleMaker3D& C3SegmentPool::GetBoundary() {
    return Take(list_unuseboundary, list_busyboundary, [this] { return &Copy(make_boundary->object()); })
        .GetOrAdd<CircleMaker3D>();
}

void C3SegmentPool::BackBoundary(CircleMaker3D& ms) {
    GiveBack(list_unuseboundary, list_busyboundary, ms.object());
}

SceneObject& C3SegmentPool::GetCombine() {
    return Take(list_unuseCombine, list_busyCombine, [this] { return &Copy(*obj_combine); });
}

void C3SegmentPool::BackCombine(SceneObject& ms) {
    GiveBack(list_unuseCombine, list_busyCombine, ms);
}

SceneObject& C3SegmentPool::GetLevelObject() {
    return Take(list_unuseLevel, list_busyLevel, [this] { return &Copy("Prefab/onelevel"); });
}

void C3SegmentPool::BackLevel(SceneObject& ms) {
    GiveBack(list_unuseLevel, list_busyLevel, ms);
}

SceneObject& C3SegmentPool::GetGoldEffectObject() {
    return Take(list_GoldEffect, list_busyGoldEffect, [this] { return &Copy("Prefab/effect_goldbreak"); });
}

void C3SegmentPool::BackGoldEffect(SceneObject& ms) {
    GiveBack(list_GoldEffect, list_busyGoldEffect, ms);
}

SceneObject& C3SegmentPool::GetNullObject() {
    return Take(list_NullObj, list_busyNullObj, [this] { return &Scene::Create("NullObj", parent_allobj.get()); });
}

void C3SegmentPool::BackNullObj(SceneObject& ms) {
    GiveBack(list_NullObj, list_busyNullObj, ms);
}

}  // namespace gr
