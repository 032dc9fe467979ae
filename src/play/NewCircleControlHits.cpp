/*
 * Handles what follows a hit on the rings: it counts recent hits, names the combo, picks the side
 * a sound comes from and throws shards. A replace runs in stages: ReplaceCircle counts it and
 * hands it to the ring, ReplaceMoveCallBack starts the effect once the ring awaits it, and on a
 * polygon the end of the spark makes the ring replace its arcs. The guide methods move objects
 * between the layers "guide" and "Space", so a step that lifted something with true is undone by
 * the same call with false.
 */
#include "play/NewCircleControl.h"

#include "data/player/PlayerData.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/tween/Tween.h"
#include "play/ScoreRules.h"
#include "play/effects/GameArcBreakEff.h"
#include "play/hud/NewGamePanel.h"
#include "play/props/GamePropCube.h"
#include "play/rings/CircleItem.h"
#include "play/rings/OneLevel.h"
#include "shell/CommonFunc.h"
#include "shell/guide/GuideManager.h"
#include "stage/camera/C3CameraControl.h"
#include "stage/launcher/C3PlayerControl.h"
#include "stage/mesh/C3SegmentPool.h"
#include "stage/props/GameCenterItem.h"
#include "stage/props/GamePropReplaceEffect.h"

namespace gr {
namespace {

/// Seconds in which the spark of a replace runs once round a polygon.
constexpr float kPolygonReplaceTime = 0.3f;

float ScreenX(const SceneObject& object) {
    return C3CameraControl::instance().camera3d().WorldToScreen(object.position()).x;
}

// It is the effect's parent that is turned and attached, so the effect needs one. From then on it
// follows the ring's own motion.
void PutOnRing(SceneObject& effect, SceneObject& ring) {
    effect.parent()->SetRotation(ring.rotation());
    effect.parent()->SetParent(&ring);
}

void Lift(SceneObject& object, bool lifted) {
    CommonFunc::SetLayer(object, LayerByName(lifted ? "guide" : "Space"));
}

// `kind` is the CircleItem getter that selects the glass, which lets one loop serve each guide
// about a sort of arc.
void LiftArcs(const RingSet& rings, CircleItem::Arcs (CircleItem::*kind)() const, bool lifted) {
    for (const Ref<CircleItem>& ring : rings.allcircle)
        for (ArcItem* arc : (*ring.*kind)()) Lift(arc->object(), lifted);
}

}  // namespace

// The event is raised only when the count earns a word: one earlier break gives Good, while two
// give None and raise nothing.
HitType NewCircleControl::SetHitCircle() {
    const HitType word = ComboWord(C3PlayerControl::instance().GetBreakGlass());
    if (word != HitType::None) eventContinueHit(word);
    return word;
}

// Counts the hits at most `time` seconds old, the limit included. With hits at 10, 12 and 13, a
// call at 14 with `time` 2 gives 2.
int NewCircleControl::GetHitTimeByTime(float time) const {
    return static_cast<int>(
        std::ranges::count_if(hittimelist, [time](float hit) { return Clock::Now() - hit <= time; }));
}

void NewCircleControl::ArcItem_eventBreakGlass(int, int) {
    if (IsVeer()) ReverseRings();
}

// The edges are projected at every break: the camera has moved since the start, and the window may have been resized.
SoundPos NewCircleControl::GetSoundPos(float x, float) const {
    // Both comparisons are strict, so a source exactly on an edge counts as the middle. The second
    // parameter has no influence.
    if (x < ScreenX(*obj_left)) return SoundPos::Left;
    return x > ScreenX(*obj_right) ? SoundPos::Right : SoundPos::Nomal;
}

SoundPos NewCircleControl::SoundPosOf(const SceneObject& source) const {
    return GetSoundPos(ScreenX(source), 0);
}

void NewCircleControl::ShowShards(const SceneObject& source, const std::shared_ptr<Mesh>& mesh,
                                  const std::shared_ptr<Material>& material, int pieces) {
    SceneObject& stage = *object().parent();
    SceneObject& burst = eff_break->Clone(&stage);
    burst.SetPosition(source.position());
    burst.SetRotation(source.rotation());
    // The clone hangs under the stage, so the stage's scale is divided out to give it the size of
    // the source. A source at world scale 2 on a stage at 0.5 needs a local scale of 4.
    burst.SetLocalScale(source.worldScale() / stage.worldScale());
    burst.Get<GameArcBreakEff>()->SetValue(mesh, material, pieces, allBoundryPanel, stage.localScale());
    // Switched on last, when mesh, material and bounds are already in place.
    burst.SetActive(true);
}

// The controller's own standing rings come first, then those that each ring reports from its
// nested levels.
std::vector<CircleItem*> NewCircleControl::GetCircleExisting() const {
    std::vector<CircleItem*> rings = StandingRings();
    for (const Ref<CircleItem>& ring : allcircle)
        std::ranges::copy(ring->GetCurOneLevelExisting(), std::back_inserter(rings));
    return rings;
}

// A missing ring counts as one with no arcs left, so the index need not be checked by the caller.
bool NewCircleControl::GetCircleItemExisting(int idx) const {
    return Ring(idx) && !Ring(idx)->GetCurArcExisting().empty();
}

void NewCircleControl::ReplaceCircle(CircleItem& item) {
    ++isreplace;
    item.SetReplace();
}

// A ring that isn't waiting for a replace is ignored, so the call does no harm for other moves. A
// ring in the Extend state first has the radius state of all the controller's rings reset, even if
// it belongs to a nested level itself.
void NewCircleControl::ReplaceMoveCallBack(CircleItem& item) {
    if (!item.awaitsReplace()) return;
    if (item.RadiusState() == ExtendRadiusState::Extend)
        for (const Ref<CircleItem>& ring : allcircle) ring->ResetRadiusState();

    // A ring inside a OneLevel uses the effects of that level, any other those of the controller.
    // Ring numbers start at 1 and the effect lists at 0, so ring 3 takes entry 2.
    const RingSet* nested = item.object().GetInParents<OneLevel>();
    const RingSet& rings = nested ? *nested : *this;
    const int index = item.CircleIdx() - 1;
    if (item.ArcData().ShapeType != ShapeTypeEnum::Circle)
        return RunPolygonReplace(item, *rings.effect_replace_polygon[index]);

    // Its clip replaces the arcs.
    GamePropReplaceEffect& effect = *rings.effect_replace[index];
    // The effect must know its ring before it is switched on.
    effect.circleitem = item;
    PutOnRing(effect.object(), item.object());
    effect.object().SetActive(true);
}

// Sends the spark from corner to corner and has the ring replace its arcs when it is back at the
// start. GetPoints must yield at least one marker, as the first is the starting place.
void NewCircleControl::RunPolygonReplace(CircleItem& ring, SceneObject& effect) {
    PutOnRing(effect, ring.object());
    std::vector<Vec3> corners;
    for (SceneObject* marker : ring.GetPoints()) {
        // Corners are kept local to the effect's parent, which PutOnRing has just attached to the
        // ring. The path therefore stays on the outline while the ring turns. Each marker goes
        // back to the pool as soon as its position is read.
        corners.push_back(effect.parent()->ToLocal(marker->position()));
        C3SegmentPool::instance().BackNullObj(*marker);
    }
    effect.SetLocalPosition(corners.front());
    effect.SetActive(true);
    // The spark already stands on the first corner, so that one moves to the end to close the
    // loop: corners 0, 1, 2, 3 become the path 1, 2, 3, 0.
    std::ranges::rotate(corners, corners.begin() + 1);
    tween::FollowLocalPath(effect, std::move(corners), kPolygonReplaceTime, PathKind::Linear)
        .Ease(Ease::Linear)
        .OnComplete(&ring, &CircleItem::PropReplaceAllArc);
}

void NewCircleControl::ShowPropCube() {
    PlayerData& player = PlayerData::instance();
    if (player.IsPropCube(NewGamePanel::curBigLevel)) propcube->SetCubeByType(player.GetCubePropType());
}

void NewCircleControl::ClearPropCube() {
    propcube->ClearCube();
}

// Ids without a case change nothing.
void NewCircleControl::Guide(int guideId, bool state) {
    switch (guideId) {
        case 1:
            return Guide1(state);
        case 3:
            return Guide3(state);
        case 7:
            return Guide7(state);
        case 8:
            return Guide8(state);
        case 9:
            return Guide9(state);
        case 10:
            return Guide10(state);
        case 11:
            return Guide11(state);
        case 12:
            return Guide12(state);
        case 13:
            return Guide13(state);
    }
}

// Tells whether the glass that a guide is about can still be pointed at. Only the bullet and
// unbreakable guides depend on glass; any other id gives true. One standing arc on any ring is
// enough, and empty ring slots are skipped.
bool NewCircleControl::GuideGlassStands(int guideId) const {
    CircleItem::Arcs (CircleItem::*kind)() const = nullptr;
    if (guideId == GuideId::kBulletArc) kind = &CircleItem::GetAll_Bullet;
    if (guideId == GuideId::kUnbreakable) kind = &CircleItem::GetAll_0;
    if (!kind) return true;
    return std::ranges::any_of(allcircle, [&](const Ref<CircleItem>& ring) {
        return ring && std::ranges::any_of((*ring.*kind)(), [](const ArcItem* arc) { return arc->IsStanding(); });
    });
}

void NewCircleControl::Guide1(bool state) {
    Lift(Ring(1)->object(), state);
}

void NewCircleControl::Guide3(bool state) {
    // The centre that was lifted may have been broken since, so all are put back.
    for (const auto* centers : {&usedcenter, &allcenter})
        for (const Ref<GameCenterItem>& center : *centers) Lift(center->object(), false);
    if (state && !usedcenter.empty()) Lift(usedcenter.front()->object(), true);
}

void NewCircleControl::Guide7(bool state) {
    LiftArcs(*this, &CircleItem::GetAll_Bullet, state);
}

void NewCircleControl::Guide8(bool state) {
    LiftArcs(*this, &CircleItem::GetAll_Color, state);
}

void NewCircleControl::Guide9(bool state) {
    LiftArcs(*this, &CircleItem::GetAll_Alpha, state);
}

void NewCircleControl::Guide11(bool state) {
    Lift(propcube->object(), state);
}

// Guide3 handles the centres: with true the first used centre is lifted along with the rings and
// the others are put back.
void NewCircleControl::Guide12(bool state) {
    for (const Ref<CircleItem>& ring : allcircle) Lift(ring->object(), state);
    Guide3(state);
}

void NewCircleControl::Guide13(bool state) {
    LiftArcs(*this, &CircleItem::GetAll_Gold, state);
}

void NewCircleControl::Guide15(bool state) {
    LiftArcs(*this, &CircleItem::GetAll_0, state);
}

}  // namespace gr
