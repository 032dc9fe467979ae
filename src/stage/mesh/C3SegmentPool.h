#pragma once

#include <vector>

#include "framework/singleton/SingletonMono.h"

namespace gr {

class CircleMaker3D;
class CreateMeshSegment;

/// Keeps the objects that recur on the stage, so that building and breaking rings makes few new ones. Each pool hands
/// out its first free object or makes another, and never shrinks. Giving back what is not out changes nothing.
class C3SegmentPool : public SingletonMono<C3SegmentPool> {
public:
    /// Segments made in advance: enough for a whole ring.
    int MaxSegmentNum = 128;
    Ref<SceneObject> obj_segment;
    Ref<CircleMaker3D> make_boundary;
    Ref<SceneObject> obj_combine;
    /// Where free objects wait. It is inactive, which keeps them out of sight.
    Ref<SceneObject> parent_allobj;

    CreateMeshSegment& GetSegment();
    void BackSegment(CreateMeshSegment& ms);

    /// End-cap builders.
    CircleMaker3D& GetBoundary();
    void BackBoundary(CircleMaker3D& ms);

    /// Objects for merged meshes.
    SceneObject& GetCombine();
    void BackCombine(SceneObject& ms);

    /// Nested levels.
    SceneObject& GetLevelObject();
    void BackLevel(SceneObject& ms);

    SceneObject& GetGoldEffectObject();
    void BackGoldEffect(SceneObject& ms);

    /// Empty markers.
    SceneObject& GetNullObject();
    void BackNullObj(SceneObject& ms);

protected:
    void OnWake() override;

private:
    DESCRIBED
    using List = std::vector<Ref<SceneObject>>;

    /// `make` is called when none is free.
    template <class Make>
    SceneObject& Take(List& free, List& busy, Make make);
    void GiveBack(List& free, List& busy, SceneObject& object);
    SceneObject& Copy(const SceneObject& source);
    SceneObject& Copy(std::string_view templatePath);

    List unuseMeshSegment, busyMeshSegment;
    List list_unuseboundary, list_busyboundary;
    List list_unuseCombine, list_busyCombine;
    List list_unuseLevel, list_busyLevel;
    List list_GoldEffect, list_busyGoldEffect;
    List list_NullObj, list_busyNullObj;
};

}  // namespace gr
