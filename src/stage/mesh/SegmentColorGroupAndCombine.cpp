/*
 * Bakes the meshes of an arc's pieces into a single mesh and shows it through a pooled object,
 * which is fetched on the first merge and used again until BackCombine returns it. Renderer and
 * collider share that one mesh, so a rebuild refills it in place. The pieces' meshes must be built
 * and their transforms set before the merge, which reads both.
 */
#include "stage/mesh/SegmentColorGroupAndCombine.h"

#include "engine/core/reflect/Describe.h"
#include "engine/physics/Collider.h"
#include "stage/mesh/C3SegmentPool.h"
#include "stage/mesh/CreateMeshSegment.h"

namespace gr {

DESCRIBE(SegmentColorGroupAndCombine, Component);

MeshRenderer& SegmentColorGroupAndCombine::CombineCircleSegments(SceneObject& originalParent,
                                                                 std::span<CreateMeshSegment* const> allmeshsegment,
                                                                 std::shared_ptr<Material> mat) {
    if (!newGO) {
        newGO = C3SegmentPool::instance().GetCombine();
        newGO->SetActive(true);  // its last arc may have been a gap
        newGO->SetParent(&originalParent, Keep::Local);
    }

    // The pieces share no vertices, so the normals that they bring are the merged mesh's too.
    MeshData& merged = combinedMesh->Edit();
    merged.Clear();
    // Vertices are stored at the pieces' world positions, so the pieces can go once this is done.
    for (const CreateMeshSegment* piece : allmeshsegment) merged.Append(piece->mesh, piece->object().localToWorld());

    MeshRenderer& renderer = newGO->GetOrAdd<MeshRenderer>();
    renderer.mesh = combinedMesh;
    renderer.material = std::move(mat);
    CreateCollider(*newGO);
    // With an identity local transform the arc lies where its pieces stood as long as the parent's
    // frame matches the world's; afterwards it follows the parent.
    newGO->ResetLocalTransform();
    newGO->layer = originalParent.layer;
    return renderer;
}

void SegmentColorGroupAndCombine::CreateCollider(SceneObject& gObj) {
    gObj.GetOrAdd<MeshCollider>().mesh = combinedMesh;
}

void SegmentColorGroupAndCombine::BackCombine() {
    // The reference is cleared as the object is handed over, so a second call does nothing and the
    // next merge fetches an object again.
    if (newGO) C3SegmentPool::instance().BackCombine(*std::exchange(newGO, nullptr));
}

}  // namespace gr
