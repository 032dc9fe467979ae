/*
 * Turns a sector into visible glass and animates it. CreateBySectorData stores its input, has
 * BandLayout measure the band, and then shows a polyhedron model or calls BuildBand, which fills
 * combineList with pooled segments, adds the pieces of the end caps, merges them into
 * circleMeshFilter and empties the list. The builder's fields carry the data between these steps,
 * so they must be set before a build. The fades run as routines on colorOptions, and the break of
 * a band rebuilds it frame by frame. BackBoundary returns the caps and the merged object to the
 * pool.
 */
#include "stage/mesh/CircleMaker3D.h"

#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"
#include "engine/physics/Collider.h"
#include "play/NewCircleControl.h"
#include "shell/CommonFunc.h"
#include "stage/mesh/C3SegmentPool.h"
#include "stage/mesh/CreateMeshSegment.h"
#include "stage/mesh/SegmentColorGroupAndCombine.h"
#include "stage/mesh/SlabRenderer.h"

namespace gr {

DESCRIBE(CircleMaker3D, Component, opentime, time_change, segments_boundary, subListSegmentSize, BeforePlayOpen,
         PlayOpen);

namespace {

// Replaces the caller's thickness when the arc has no hole.
constexpr float kDiscThickness = 0.6f;
// The alpha at which a break starts, about 0.157; from there it falls to 0.
constexpr float kBreakAlpha = 40 / 255.0f;
constexpr float kPolyhedronSwell = 1.2f;

/// Counter-clockwise as the viewer sees it.
Quat AboutDepth(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1));
}

/// The shape of a band, as the glass shaders draw it. One without a hole has none.
void Outline(const BandLayout& band, ShapeTypeEnum shape, float depth, std::vector<Slab>& slabs) {
    slabs.clear();
    if (band.numberOfSegments < 1 || band.distanceBetweenInnerPoints == 0) return;
    Slab slab{.radius = band.actualRadius(), .width = band.distanceBetweenInnerAndOuterPoints(), .depth = depth};
    if (shape == ShapeTypeEnum::Circle) {
        // Segment 0 is centred at 0 degrees, so the band begins half a step before it. With 90
        // degrees in 30 segments it runs from -1.5 to 88.5, and its middle is at 43.5.
        slab.angle = (band.Angle - band.step()) / 2;
        // Two rounded caps of half a width each add one width to the arc. A single segment gets no
        // caps.
        slab.length = glm::radians(band.Angle) * slab.radius + (band.numberOfSegments > 1 ? slab.width : 0);
        return slabs.push_back(slab);
    }
    slab.straight = true;
    slab.length = (band.distanceBetweenOuterPoints + band.distanceBetweenInnerPoints) / 2;
    // How far each end slants along the side per unit of width. For a square with sides of 2.828
    // outside and 2.428 inside and a width of 0.2, this is 1, a 45 degree cut.
    slab.mitre = (band.distanceBetweenOuterPoints - band.distanceBetweenInnerPoints) / 2 / slab.width;
    for (int i = 0; i < band.numberOfSegments; ++i, slab.angle += band.step()) slabs.push_back(slab);
}

}  // namespace

// Without a material nothing changes, and an arc built earlier stays. The thickness sets the width
// of a polygon's sides; a circular band takes its width from the sector's radii and uses the
// thickness for its end caps.
void CircleMaker3D::CreateBySectorData(ShapeTypeEnum shapeT, const SectorData& newData,
                                       std::shared_ptr<Material> _colorOptions, float _circleHeight,
                                       float _circleZDepth, int segmentsnum) {
    if (!_colorOptions) return;
    shapeType = shapeT;
    sectordata = newData;
    colorOptions = std::move(_colorOptions);
    circleHeight = _circleHeight;
    circleZDepth = _circleZDepth;
    band = BandLayout::OfArc(shapeType, sectordata, circleHeight, segmentsnum);

    if (shapeType == ShapeTypeEnum::Polyhedron) return ShowPolyhedron();
    if (band.innerCircleRadius == 0) circleHeight = kDiscThickness;
    BuildBand();
}

// Whole-number division rounds 120 down to a multiple of the group: a group of 7 gives 17 * 7 =
// 119 segments.
void CircleMaker3D::CreateOne() {
    const int group = std::max(subListSegmentSize, 1);
    const float radius = band.actualRadius();
    band = BandLayout::OfCircle(radius - circleHeight / 2, radius + circleHeight / 2, 360, 120 / group * group);
    BuildBand();
}

// The angle already lacks the gap and OfCircle takes none off, so repeated calls do not shorten
// the arc.
void CircleMaker3D::CreateOneByAngle() {
    band = BandLayout::OfCircle(band.innerCircleRadius, band.outerCircleRadius, band.Angle);
    BuildBand();
}

// The centre is ignored: the slice lies around the builder's origin. The inner radius of 0 makes
// the inner width 0, which is the sign for no end caps and no outline.
void CircleMaker3D::CreateOneByAngle(Vec3, float _circleHeight, float _circleZDepth, float _angle) {
    circleHeight = _circleHeight;
    circleZDepth = _circleZDepth;
    band = BandLayout::OfCircle(0, circleHeight, _angle);
    BuildBand();
}

// colorOptions stays as it was, so a later fade or rebuild still works with that material.
void CircleMaker3D::UpdateMaterial(const std::shared_ptr<Material>& circle_material) {
    for (MeshRenderer* renderer : object().GetAllInChildren<MeshRenderer>()) renderer->material = circle_material;
}

// The collider sits on the object that draws the arc. There is none before the first build or
// after a merged band has gone back to the pool.
MeshCollider* CircleMaker3D::circleCollider() const {
    return circleMeshFilter ? circleMeshFilter->object().Get<MeshCollider>() : nullptr;
}

// A big level has one kind of centre, so a rebuild only moves the model that is there.
void CircleMaker3D::ShowPolyhedron() {
    const int model = CommonFunc::CenterIdxByType(NewCircleControl::instance().GetBigLevelCenterType());
    if (!prefab_Polyhedron || model != polyhedronModel) {
        // The old model goes before the new one is spawned. If the spawn fails, the reference is
        // null and the next call tries again.
        if (prefab_Polyhedron) prefab_Polyhedron->DestroyNow();
        prefab_Polyhedron = Scene::Spawn(fmt::format("Prefab/Polyhedron_{}", model), &object());
        if (!prefab_Polyhedron) return;
        polyhedronModel = model;
        CommonFunc::SetLayer(*prefab_Polyhedron, object().layer);
    }
    prefab_Polyhedron->SetLocalPosition({band.actualRadius(), 0, 0});
    circleMeshFilter = prefab_Polyhedron->GetInChildren<MeshRenderer>(Search::All);
    if (circleMeshFilter) circleMeshFilter->material = colorOptions;
}

void CircleMaker3D::BuildBand() {
    // An arc without segments is only reported; the build goes on with an empty list.
    if (band.numberOfSegments < 1)
        Log::Warning("{}: an arc of {} degrees cannot be built", label(), sectordata.angleDegree);
    if (!combiner) combiner = Scene::Create("GroupPiece", &object()).Add<SegmentColorGroupAndCombine>();
    MakeSegmentPiece();
    GroupSubListMeshesAndSetupRigidBodies();
}

// The pieces stay under the pool's holder, which stands at the world's origin, so the merged mesh comes out in the
// builder's frame whatever the ring's own place and scale.
void CircleMaker3D::MakeSegmentPiece() {
    // A lone side has neither neighbours nor end caps to cover its two ends, so its own mesh must
    // close them.
    const bool loneSide = shapeType == ShapeTypeEnum::Polygon && band.numberOfSegments == 1;
    for (int i = 0; i < band.numberOfSegments; ++i) {
        CreateMeshSegment& segment = C3SegmentPool::instance().GetSegment();
        segment.object().SetLocalPosition(band.MiddlePoint(i));
        // The arc runs clockwise and AboutDepth turns counter-clockwise, hence the minus sign.
        segment.object().SetLocalRotation(AboutDepth(-band.step() * static_cast<float>(i)));
        segment.shape_X_Btm = band.distanceBetweenInnerPoints;
        segment.shape_X_Top = band.distanceBetweenOuterPoints;
        segment.shape_Y = band.distanceBetweenInnerAndOuterPoints();
        segment.shape_Z = circleZDepth;
        segment.createFullyEnclosedMesh = loneSide ? EnclosedMeshType::Left_Right : EnclosedMeshType::None;
        // All segments have the same measurements, so only the first computes a mesh and the
        // others take it over. This needs combineList to be empty at the start of a build, or
        // front() would be a piece of an earlier one.
        if (i == 0)
            segment.CreateSegment();
        else
            segment.mesh = combineList.front()->mesh;
        combineList.push_back(&segment);
    }
}

void CircleMaker3D::GroupSubListMeshesAndSetupRigidBodies() {
    const std::span<CreateMeshSegment* const> segments = combineList;
    // Counted before DealBoundary appends the pieces of the caps. Those belong to their caps, so
    // only the first segmentCount entries go back to the pool. Appending can also move the list's
    // storage, so the loop below indexes the list and not the span.
    const size_t segmentCount = segments.size();
    if (shapeType == ShapeTypeEnum::Circle && segmentCount >= 2 && band.distanceBetweenInnerPoints != 0)
        DealBoundary(*segments.front(), *segments.back());

    circleMeshFilter = combiner->CombineCircleSegments(object(), combineList, colorOptions);
    if (auto* drawn = circleMeshFilter->object().Get<SlabRenderer>())
        Outline(band, shapeType, circleZDepth, drawn->slabs);

    // Only after the merge, which still reads the segments.
    for (size_t i = 0; i < segmentCount; ++i) C3SegmentPool::instance().BackSegment(*combineList[i]);
    combineList.clear();
}

// Puts a cap on the left end of the first segment and on the right end of the last. The caps are
// kept in `boundary`, so a rebuild moves and resizes them and borrows no new ones.
void CircleMaker3D::DealBoundary(const CreateMeshSegment& first, const CreateMeshSegment& last) {
    // Half the mean of the two widths: 0.11 and 0.09 give 0.05, the way from the segment's middle
    // to its end.
    const float halfWidth = (first.shape_X_Top + first.shape_X_Btm) / 4;
    // A quarter turn, plus the half step by which the ring bends between a segment's middle and
    // its end. With a step of 3 it is 91.5 degrees, counter-clockwise on the first segment and
    // clockwise on the last.
    const float turn = 90 + band.step() / 2;
    const auto place = [&](Ref<CircleMaker3D>& cap, const SceneObject& end, float side) {
        if (!cap) cap = C3SegmentPool::instance().GetBoundary();
        cap->object().SetPosition(end.ToWorld({side * halfWidth, 0, 0}));
        cap->object().SetRotation(end.rotation() * AboutDepth(-side * turn));
        // The sizes must be set before CreateBoundary, which reads them from the cap.
        cap->circleHeight = circleHeight;
        cap->circleZDepth = circleZDepth;
        cap->CreateBoundary();
        for (const Ref<CreateMeshSegment>& piece : cap->segmentBoundary()) combineList.push_back(piece.get());
    };
    place(boundary[0], first.object(), -1);
    place(boundary[1], last.object(), 1);
}

// The three pieces are spawned once and then redrawn in place. The back is drawn in the same way
// as the front and turned half round about y.
void CircleMaker3D::CreateBoundary() {
    auto& [front, back, side] = _segmentBoundary;
    if (!front) {
        for (Ref<CreateMeshSegment>& piece : _segmentBoundary)
            piece = Scene::Spawn("Prefab/SegmentPrefab", &object())->Get<CreateMeshSegment>();
        back->object().SetLocalEulerAngles({0, 180, 0});
    }
    const CapShape cap{circleHeight / 2, circleZDepth, std::max(segments_boundary, 1)};
    // Stores the new shape and compares it with the old one, so an unchanged cap is not drawn
    // again. builtCap starts with 0 steps and a real cap has at least 1, so the first call draws
    // in any case.
    if (std::exchange(builtCap, cap) == cap) return;
    DrawCircleHalf_front(front->mesh, cap);
    DrawCircleHalf(back->mesh, cap);
    DrawCircleBoundray(side->mesh, cap);
    for (const Ref<CreateMeshSegment>& piece : _segmentBoundary) piece->mesh.RecalculateNormals();
}

void CircleMaker3D::BackBoundary() {
    // Each reference is cleared as its cap goes back, so a second call finds nothing to return,
    // and the next build borrows afresh.
    for (Ref<CircleMaker3D>& cap : boundary)
        if (cap) C3SegmentPool::instance().BackBoundary(*std::exchange(cap, nullptr));
    if (!combiner) return;
    combiner->BackCombine();
    circleMeshFilter = nullptr;
}

// Call it once before each PlayOpen: a second call would read the 0 that the first one set, and
// the fade would then end there.
void CircleMaker3D::BeforePlayOpen() {
    if (!colorOptions) return;
    oldtransparency = colorOptions->GetFloat("_Transparency");
    colorOptions->SetFloat("_Transparency", 0);
}

// An inactive builder starts no fade, and the transparency stays as BeforePlayOpen left it.
void CircleMaker3D::PlayOpen() {
    if (object().active()) StartRoutine(ChangeMaterialTransparency("_Transparency", opentime, oldtransparency));
}

// The name is taken by value because the routine goes on after its caller has returned. With a
// time of 0 the loop is skipped, and nothing is divided by 0.
Routine CircleMaker3D::ChangeMaterialTransparency(std::string attributename, float time, float endvalue) {
    if (!colorOptions) co_return;
    for (float elapsed = 0; elapsed < time;) {
        elapsed += Clock::Delta();
        colorOptions->SetFloat(attributename, Lerp(0.0f, endvalue, elapsed / time));
        co_await NextFrame();
    }
    // The last pass can overshoot: with a time of 0.125 and frames of 0.05 the ratios are 0.4, 0.8
    // and 1.2. This line sets the exact end value.
    colorOptions->SetFloat(attributename, endvalue);
}

// Unlike the transparency fade, this one starts from the colour that the material has now.
Routine CircleMaker3D::ChangeMaterialAlpha(std::string colorname, float time, Color endcolor) {
    if (!colorOptions) co_return;
    const Color start = colorOptions->GetColor(colorname);
    for (float elapsed = 0; elapsed < time;) {
        elapsed += Clock::Delta();
        colorOptions->SetColor(colorname, Lerp(start, endcolor, elapsed / time));
        co_await NextFrame();
    }
    colorOptions->SetColor(colorname, endcolor);
}

// The fade changes the material, so it works on a copy and leaves `mat` as it is. Without `mat` a
// blank material stands in, because ChangeSize uses colorOptions without a test and a band is not
// rebuilt without one.
void CircleMaker3D::UpdateSize(float endH, float endZ, const std::shared_ptr<Material>& mat) {
    colorOptions = mat ? mat->Clone() : std::make_shared<Material>();
    StartRoutine(ChangeSize(endH, endZ));
}

Routine CircleMaker3D::ChangeSize(float endH, float endZ) {
    // Kept apart because each rebuild overwrites both fields; read from there, every step would
    // start from the size of the last one.
    const Vec2 start(circleHeight, circleZDepth);
    const Vec3 tint = colorOptions->GetColor("_TintColor");
    for (float elapsed = 0; elapsed < time_change;) {
        elapsed += Clock::Delta();
        const float progress = elapsed / time_change;
        // Only the colour comes from the tint; the alpha is set anew, so halfway it is about 0.078
        // whatever the material had.
        colorOptions->SetColor("_TintColor", {tint, kBreakAlpha * (1 - progress)});

        if (shapeType == ShapeTypeEnum::Polyhedron) {
            if (prefab_Polyhedron) prefab_Polyhedron->SetLocalScale(Vec3(Lerp(1.0f, kPolyhedronSwell, progress)));
            // The model is not rebuilt, so it is handed the fading copy here; a band gets it
            // through CreateBySectorData.
            if (circleMeshFilter) circleMeshFilter->material = colorOptions;
        } else if (circleMeshFilter) {
            const Vec2 size = Lerp(start, Vec2(endH, endZ), progress);
            // The rebuilt mesh stands where the arc put the one before it, or a breaking side would jump.
            const Quat turn = circleMeshFilter->object().localRotation();
            // The stored sector still has its full angle, so the gap is taken off once for each
            // rebuild and does not add up. The segment count serves as the number of sides, and
            // circles ignore it.
            CreateBySectorData(shapeType, sectordata, colorOptions, size.x, size.y, band.numberOfSegments);
            circleMeshFilter->object().SetLocalRotation(turn);
        }
        co_await NextFrame();
    }
    // Reached one frame after the last step, so the final size is still on show for a frame.
    if (SceneObject* arc = object().parent()) arc->SetActive(false);
}

// The parent is set first, so that the position counts in the builder's frame.
SceneObject& CircleMaker3D::Marker(Vec3 localPosition) {
    SceneObject& marker = C3SegmentPool::instance().GetNullObject();
    marker.SetParent(&object());
    marker.SetLocalPosition(localPosition);
    return marker;
}

// The radius comes from the sector, so a changed thickness does not move the points. They are
// placed in the builder's frame and then moved to the ring, which is the parent of the builder's
// parent.
std::vector<SceneObject*> CircleMaker3D::GetPointByAngle(int SegmentsNum, float allAngle) {
    const float oldactualRadius = (sectordata.innerRadius + sectordata.outRadius) / 2;
    SceneObject* ring = object().parent() ? object().parent()->parent() : nullptr;
    std::vector<SceneObject*> markers;
    for (int i = 0; i < SegmentsNum; ++i) {
        // Dividing by the count leaves the end of the angle out: 4 points over 360 degrees stand
        // at 0, 90, 180 and 270, with none doubled.
        const float angle = allAngle * static_cast<float>(i) / static_cast<float>(SegmentsNum);
        markers.push_back(&Marker(PointOnRing(angle, oldactualRadius)));
        markers.back()->SetParent(ring);
    }
    return markers;
}

// These markers stay under the builder, unlike those of GetPointByAngle. A band without segments
// gives an empty list.
std::vector<SceneObject*> CircleMaker3D::GetSegmentCirclePoint() {
    // A lone segment has a second point, at its far end.
    const int count = band.numberOfSegments == 1 ? 2 : band.numberOfSegments;
    std::vector<SceneObject*> markers;
    for (int i = 0; i < count; ++i) markers.push_back(&Marker(band.MiddlePoint(i)));
    return markers;
}

}  // namespace gr
