#pragma once

#include <span>

#include "engine/render/MeshRenderer.h"

namespace gr {

class CreateMeshSegment;

/// Merges the pieces of one arc into one mesh, so that the arc is one draw and one collider. The merged object comes
/// from the pool and is kept, with its mesh, for every rebuild.
class SegmentColorGroupAndCombine : public Component {
public:
    /// Merges the pieces as they stand in the world, and puts the result under `originalParent`.
    MeshRenderer& CombineCircleSegments(SceneObject& originalParent, std::span<CreateMeshSegment* const> allmeshsegment,
                                        std::shared_ptr<Material> mat);
    void CreateCollider(SceneObject& gObj);
    void BackCombine();

private:
    Ref<SceneObject> newGO;
    std::shared_ptr<Mesh> combinedMesh = std::make_shared<Mesh>();
};

}  // namespace gr
