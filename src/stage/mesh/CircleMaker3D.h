#pragma once

#include <array>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "stage/mesh/BandLayout.h"
#include "stage/mesh/SegmentGeometry.h"

namespace gr {

class CreateMeshSegment;
class MeshCollider;
class SegmentColorGroupAndCombine;

/// Builds the glass of one arc, fades it in, and plays its break by a prop. The ring lies in the x-y plane around the
/// builder's origin, and the arc runs clockwise from +y.
///
/// A band is merged from pooled segments and two rounded end caps, each of which is a CircleMaker3D of its own; a
/// polyhedron ring shows a ready-made model instead.
class CircleMaker3D : public Component {
public:
    /// Seconds of the fade-in and of the break.
    float opentime = 0.125f;
    float time_change = 0.2f;
    /// Steps over an end cap's half circle.
    int segments_boundary = 8;
    /// CreateOne makes a multiple of this many segments.
    int subListSegmentSize = 1;

    ShapeTypeEnum shapeType = ShapeTypeEnum::Circle;
    float circleHeight = 0;
    float circleZDepth = 0;
    std::shared_ptr<Material> colorOptions;
    /// What shows the arc; null before the first build.
    Ref<MeshRenderer> circleMeshFilter;

    /// Builds or rebuilds the arc. `segmentsnum` is the number of polygon sides that it covers.
    void CreateBySectorData(ShapeTypeEnum shapeT, const SectorData& newData, std::shared_ptr<Material> _colorOptions,
                            float _circleHeight, float _circleZDepth, int segmentsnum);
    /// A closed ring on the present middle radius.
    void CreateOne();
    /// The present radii and angle again.
    void CreateOneByAngle();
    /// A slice of a disc of radius `_circleHeight`.
    void CreateOneByAngle(Vec3 CenterPos, float _circleHeight, float _circleZDepth, float _angle);
    void UpdateMaterial(const std::shared_ptr<Material>& circle_material);

    const BandLayout& layout() const { return band; }
    MeshCollider* circleCollider() const;

    /// Makes the glass invisible until PlayOpen fades it back in.
    void BeforePlayOpen();
    void PlayOpen();
    /// Swells to that thickness and depth in a fading copy of `mat`, then deactivates the builder's parent.
    void UpdateSize(float endH, float endZ, const std::shared_ptr<Material>& mat);
    Routine ChangeMaterialAlpha(std::string colorname, float time, Color endcolor);

    // Markers come from the pool, and the caller gives each back (C3SegmentPool::BackNullObj).
    /// Spread over an angle on the sector's middle radius, under the ring.
    std::vector<SceneObject*> GetPointByAngle(int SegmentsNum, float allAngle);
    std::vector<SceneObject*> GetVertexPoint(int SegmentsNum) { return GetPointByAngle(SegmentsNum, 360); }
    /// At the middle of the first segment, or of each.
    SceneObject& GetSegmentCirclePointFirst() { return Marker(band.MiddlePoint(0)); }
    std::vector<SceneObject*> GetSegmentCirclePoint();

    /// Gives the end caps and the merged object back to the pool, before the arc is dropped.
    void BackBoundary();

    /// On an end cap: builds its three pieces for the present thickness and depth.
    void CreateBoundary();
    const std::array<Ref<CreateMeshSegment>, 3>& segmentBoundary() const { return _segmentBoundary; }

private:
    void ShowPolyhedron();
    void BuildBand();
    void MakeSegmentPiece();
    void DealBoundary(const CreateMeshSegment& first, const CreateMeshSegment& last);
    void GroupSubListMeshesAndSetupRigidBodies();
    SceneObject& Marker(Vec3 localPosition);

    Routine ChangeMaterialTransparency(std::string attributename, float time, float endvalue);
    Routine ChangeSize(float endH, float endZ);

    SectorData sectordata{0, 0, 0};
    BandLayout band;
    float oldtransparency = 0;

    Ref<SceneObject> prefab_Polyhedron;
    int polyhedronModel = 0;
    Ref<SegmentColorGroupAndCombine> combiner;
    /// The left and the right end cap.
    std::array<Ref<CircleMaker3D>, 2> boundary;
    /// During a build: the segments, then the pieces of the caps.
    std::vector<CreateMeshSegment*> combineList;
    /// An end cap's front, back and side.
    std::array<Ref<CreateMeshSegment>, 3> _segmentBoundary;
    /// What those three hold now.
    CapShape builtCap{.steps = 0};
};

}  // namespace gr
