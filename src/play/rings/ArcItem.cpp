/*
 * Builds one arc of a ring, runs its changing behaviour and settles what a ball does to it.
 * SetValue3D stores the data and flags, then builds the mesh; enabling the object afterwards
 * starts the behaviour of its type. The flags canhit, _iscolor and _isgold decide the material,
 * the reward and whether a ball breaks it, and UpdateColor alters the first two as it runs.
 * CollisionEnter sorts hits by ball type, and broken_ keeps glass from being hit again while it is
 * on its way out. Markers and nested levels are borrowed from C3SegmentPool and handed back.
 */
#include "play/rings/ArcItem.h"

#include "data/ConstData.h"
#include "data/achievements/AchieveManager.h"
#include "data/player/PlayerData.h"
#include "data/tables/ConfigControl.h"
#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "play/NewCircleControl.h"
#include "play/gold/GameGoldBreakEff.h"
#include "play/hud/NewGamePanel.h"
#include "play/rings/CircleItem.h"
#include "play/rings/OneLevel.h"
#include "shell/CommonFunc.h"
#include "shell/guide/GuideManager.h"
#include "stage/colors/C3ColorControl.h"
#include "stage/launcher/C3Ball.h"
#include "stage/launcher/C3PlayerControl.h"
#include "stage/mesh/C3SegmentPool.h"
#include "stage/mesh/CircleMaker3D.h"

namespace gr {
namespace {

/// Seconds before an arc starts to fade or to change colour, in which its ring opens.
constexpr float kSettleTime = 1.5f;
constexpr int kPolyhedronCoins = 15;

/// A step about glass on the stage, which shows only while such glass stands.
void AskGlassStep(int guideId) {
    GuideManager::instance().ShowGuide(guideId,
                                       [guideId] { return NewCircleControl::instance().GuideGlassStands(guideId); });
}

/// This frame's share of an arc's change, which stands still during a pause.
float UnpausedDelta() {
    return NewCircleControl::instance().IsPause() ? 0 : Clock::Delta();
}

/// About ten to a unit of length, and never so few that a short arc seems to vanish.
int PieceCount(const SectorData& sector) {
    // The arc's length times ten, cut to a whole number. At radius 2, 90 degrees give 31 pieces;
    // 10 degrees give 3, below the floor of 4 times the radius, so 8 is used. At radius 0.5 that
    // floor would be 2, and 4 is used instead.
    const int byLength = static_cast<int>(glm::radians(sector.angleDegree) * sector.outRadius * 10);
    if (4 * sector.outRadius <= static_cast<float>(byLength)) return byLength;
    return std::max(static_cast<int>(4 * sector.outRadius), 4);
}

}  // namespace

DESCRIBE(ArcItem, Component, circlemaker3d, obj_uipos, changesize_rate, mat_change, sound_change, sound_boom1,
         sound_boom2, circleidx, IsNull, IsNeedHit, CanHit, IsColor, IsGold, GetArcType, GetSoundPos, ArcData,
         RADIUS_BASE, RADIUS_ADD, HEIGHT, RADIUS_CENTER, GetMaterialsIdx, SetGold, UpdatePropBreak);

// --- Building

SectorData ArcItem::DealRadius(int idx, float angle) {
    // Index 0 is the centre, a full disc from radius 0. Ring 1 has its middle at RADIUS_BASE and
    // each later ring lies RADIUS_ADD farther out, so ring 3 is centred on RADIUS_BASE + 2 *
    // RADIUS_ADD, with half of HEIGHT to either side.
    if (idx == 0) return {0, RADIUS_CENTER, angle};
    const float middle = RADIUS_BASE + static_cast<float>(idx - 1) * RADIUS_ADD;
    return {middle - HEIGHT / 2, middle + HEIGHT / 2, angle};
}

// The order of hit numbers carries the rules: above kUnbreakable the glass can be broken, and
// above kNormal it counts as coloured. Gold is a separate flag that this leaves alone.
void ArcItem::BaseIni3D(int hitNum, ArcTypeEnum arcType, int levelId, int idx) {
    ArcData = {hitNum, arcType, levelId};
    circleidx = idx;
    canhit = hitNum > ArcItemData::kUnbreakable;
    _iscolor = hitNum > ArcItemData::kNormal;
    broken_ = false;
}

void ArcItem::SetValue3D(float angle, int hitNum, ArcTypeEnum arcType, int levelId, int idx, int segmentsnum) {
    // A fade or colour change left over from the old arc would go on altering the material and
    // flags of the new one. The ring must be set before this call, as it is read here.
    if (circleitem->IsReplace()) StopAllRoutines();
    BaseIni3D(hitNum, arcType, levelId, idx);
    Build(angle, segmentsnum);
    // Glass that was breaking when the ring was rebuilt from it, or a pooled piece that was, stops balls again.
    if (MeshCollider* glass = pcollider()) glass->trigger = false;
}

void ArcItem::Build(float angle, int segmentsnum) {
    curdata = DealRadius(circleidx, angle);
    // An existing material is recoloured in place, so the arc goes on using the same one after a
    // rebuild.
    if (curMaterial)
        C3ColorControl::instance().SetMaterialColor(*curMaterial, MaterialIdx());
    else
        curMaterial = NewCircleControl::instance().CreateMaterial(_iscolor, canhit, _isgold);
    BuildSector(curdata, segmentsnum);
}

// Leaves curdata alone, so while UpdateArc3D moves the arc, curdata keeps the radii of the last
// Build.
void ArcItem::BuildSector(const SectorData& sector, int segmentsnum) {
    circlemaker3d->CreateBySectorData(Shape(), sector, curMaterial, HEIGHT, HEIGHT, segmentsnum);
    UpdateMeshAngle();
}

void ArcItem::UpdateMeshAngle() {
    circlemaker3d->object().SetLocalEulerAngles(Vec3(0));
    if (!circlemaker3d->circleMeshFilter) return;
    MeshObject().SetActive(!IsNull());
    // A side is built astride +y; this puts its corners where the arc begins and ends.
    const int side = Shape() == ShapeTypeEnum::Polygon ? 360 / EntryCount() : 0;
    // With six entries a side spans 60 degrees and is turned by -30. Other shapes get no turn, and
    // a polygon needs at least one entry for the division above.
    MeshObject().SetLocalEulerAngles(Vec3(0, 0, static_cast<float>(-side) / 2));
}

void ArcItem::UpdateArcItem() {
    // An arc without a material has not been built yet, and one in a ring being replaced is left
    // to that process.
    if (curMaterial && !circleitem->IsReplace()) BuildSector(DealRadius(circleidx, curdata.angleDegree), 1);
}

void ArcItem::Remove() {
    // Also ends the loop in UpdateArc3D, which tests this flag.
    broken_ = true;
    object().SetActive(false);
}

void ArcItem::ClearArc() {
    ArcData.hitNum = ArcItemData::kGap;
    canhit = false;
    // The reference is emptied as the level goes back to the pool, so this arc no longer reports
    // the rings of a level it has given up.
    if (const Ref<OneLevel> nested = std::exchange(onelevel, nullptr)) {
        C3SegmentPool::instance().BackLevel(nested->object());
        nested->ResetData();
    }
}

// --- What each type does

void ArcItem::OnEnable() {
    // The type is read on enabling, so BaseIni3D must have stored it before the object becomes
    // active.
    switch (ArcData.arcType) {
        case ArcTypeEnum::Nomal:
            if (!canhit) AskGlassStep(GuideId::kUnbreakable);
            if (NewGamePanel::InTutorial(2) && _iscolor && !_isgold) AskGlassStep(GuideId::kBulletArc);
            break;
        case ArcTypeEnum::Alpha:
            StartRoutine(UpdateAlpha());
            break;
        case ArcTypeEnum::Color:
            StartRoutine(UpdateColor());
            break;
        case ArcTypeEnum::Level:
            OpenNestedLevel();
            break;
    }
}

Routine ArcItem::UpdateAlpha() {
    co_await Seconds(kSettleTime);
    const float fade = ConstData::CIRCLE_TRANSPARENT_USE_TIME();
    const float hold = ConstData::CIRCLE_TRANSPARENT_CONTINUED_TIME();
    C3ColorControl& colors = C3ColorControl::instance();

    // Runs until the routine is stopped. The first pass fades from the material's own transparency
    // to 0, and each swap makes the next pass go the other way.
    for (float from = colors.GetGlassShaderAttribute(MaterialIdx())._Transparency, to = 0;; std::swap(from, to)) {
        for (float clock = UnpausedDelta(); clock < fade; clock += UnpausedDelta()) {
            colors.ChangeGlassMaterialAlpha(*curMaterial, from, to, clock / fade);
            co_await NextFrame();
        }
        co_await Seconds(hold);
        // Guarantees a suspension on each round, even if the fade and hold times are both zero.
        co_await NextFrame();
    }
}

// Steps through the kinds of glass without end: one kind up each time, and from bullet glass back
// to unbreakable. The flags follow the colour, while ArcData.hitNum keeps its starting value.
Routine ArcItem::UpdateColor() {
    using Level = NewCircleControl;
    if (_isgold || IsNull()) co_return;
    co_await Seconds(kSettleTime);
    const float change = ConstData::CIRCLE_CHANGE_USE_TIME();
    const float hold = ConstData::CIRCLE_CHANGE_CONTINUED_TIME();

    for (int from = MaterialIdx();;) {
        const int to = from >= Level::kFirstBulletGlass ? Level::kUnbreakableGlass : GetMaterialsIdx(from + 1);
        for (float clock = UnpausedDelta(); clock < change; clock += UnpausedDelta()) {
            const float progress = clock / change;
            C3ColorControl::instance().ChangeGlassMaterialColor(*curMaterial, from, to, progress);
            // The rules switch halfway through the blend. With a change of 2 seconds, a ball at
            // 0.8 seconds (progress 0.4) meets the old kind, and one at 1 second (0.5) meets the
            // new.
            const int kind = progress < 0.5f ? from : to;
            canhit = kind > Level::kUnbreakableGlass;
            _iscolor = kind > Level::kNormalGlass;
            co_await NextFrame();
        }
        from = to;
        co_await Seconds(hold);
        co_await NextFrame();
    }
}

void ArcItem::OpenNestedLevel() {
    // Enabling the arc again must not nest a second level, and the level is placed at the mesh, so
    // there has to be one.
    if (onelevel || !circlemaker3d->circleMeshFilter) return;
    const CircleData* record = ConfigControl::instance().SmallLevelConf().GetValueById(ArcData.levelId);
    if (!record)
        return Log::Error("SmallLevelConfig, row {}, c_{}_hit: there is no row {} to nest",
                          NewCircleControl::instance().CurSmallLevelId(), circleidx, ArcData.levelId);

    SceneObject& nested = C3SegmentPool::instance().GetLevelObject();
    nested.SetParent(&object());
    nested.SetLocalScale(Vec3(0.5f));
    nested.SetPosition(MeshObject().position());
    nested.SetActive(true);
    onelevel = nested.Get<OneLevel>();
    onelevel->CreateCircle(*record);
}

// Moves the arc back and forth between the radii of ring cidx and ring endidx, keeping its angle.
// Halfway through a move from inner radius 2 to 3 it is built at 2.5. circleidx stays at cidx
// throughout, so markers and events refer to the starting ring.
Routine ArcItem::UpdateArc3D(float angle, int cidx, int endidx, float time_startwait) {
    if (IsNull()) co_return;
    co_await Seconds(time_startwait);
    const float move = ConstData::CIRCLE_ZOOM_USE_TIME();
    const float hold = ConstData::CIRCLE_ZOOM_CONTINUED_TIME();
    const auto expanding = [this] { return circleitem->RadiusState() == ExtendRadiusState::Extend && !broken_; };

    circleidx = cidx;
    for (SectorData from = DealRadius(cidx, angle), to = DealRadius(endidx, angle); expanding(); std::swap(from, to)) {
        // The state is tested every frame too, so a break or a change of the ring's state ends the
        // move midway.
        for (float clock = 0; clock < move && expanding();) {
            if (!NewCircleControl::instance().IsPause()) {
                clock += Clock::Delta();
                BuildSector({Lerp(from.innerRadius, to.innerRadius, clock / move),
                             Lerp(from.outRadius, to.outRadius, clock / move), angle},
                            1);
            }
            co_await NextFrame();
        }
        co_await Seconds(hold);
    }
}

// --- Hits

void ArcItem::CollisionEnter(SceneObject& obj_collision) {
    if (!NewCircleControl::instance().IsGamePlay()) return;

    if (C3Ball* ball = C3Ball::On(obj_collision)) {
        // Glass already on its way out has been paid for: the ball carries on.
        if (ball->IsCollision() || broken_) return;
        // Marks the ball as used before anything is settled, so touching a neighbouring arc as
        // well does not count as a second hit.
        ball->SetCollision();
        C3PlayerControl::instance().HitState(canhit);
        if (ball->balltype == PropBreakType::Arc)
            BallIsArc();
        else if (ball->balltype == PropBreakType::Cricle)
            BallIsCircle();
        else
            BallIsNomal(*ball);
        // Closed last, since the handlers above still use the ball.
        C3PlayerControl::instance().CloseBall(*ball, obj_collision);
    }
    // Outside the ball test, so a collision with something else asks for this step too.
    if (NewGamePanel::InTutorial(0)) GuideManager::instance().ShowGuide(GuideId::kCenter);
}

void ArcItem::BallIsNomal(C3Ball& ball) {
    C3PlayerControl& launcher = C3PlayerControl::instance();
    if (!canhit) {
        ball.PlayBoom(true);
        launcher.ClearBreakGlass();
        CommonFunc::HandheldVibrate(2);
        SoundManager::PlayOnce(sound_boom1);
        SoundManager::PlayOnce(sound_boom2);
        return;
    }

    // Shards and coins are made from the mesh, so they come before the arc is switched off.
    ShowEffCrazing();
    Remove();
    NewCircleControl::instance().SetHitCircle();
    launcher.SetBreakGlass();
    CommonFunc::HandheldVibrate(1);
    Announce(eventHitRedpacket);
    PayReward();
    CommonFunc::PlaySoundBreak(GetSoundPos());
    eventBreakGlass(circleidx, 1);
    // Plain glass alone feeds the skill bar, through GameProp_Break::OnBreakGlass. Arcs broken by
    // the two prop balls do not send this event.
    if (!_iscolor && !_isgold) eventAddSkill(circleidx);
}

void ArcItem::PayReward() {
    // Gold is tested first, so an arc that is both gold and coloured pays gold and no balls.
    if (_isgold) {
        const int gold = ConstData::GOLD_ARC();
        PlayerData::instance().SetPlayerGold(gold, true);
        Announce(eventHitGold, fmt::format("+{}", gold));
    } else if (_iscolor) {
        // Glass of a replaced ring pays its own number of balls and does not count towards the
        // coloured-arc achievement.
        const bool replaced = circleitem->IsReplace();
        const int balls = replaced ? ConstData::BULLET_ARC_REPLACE() : ConstData::BULLET_ARC_COLOR();
        if (!replaced) AchieveManager::instance().TriggerEnter(AchievementType::ColorArcNum);
        C3PlayerControl::instance().UpdateBulletNum(balls);
        Announce(eventHitBullet, fmt::format("+{}", balls));
    } else {
        Announce(eventHitEnergy);
    }
}

template <class... Args>
void ArcItem::Announce(Event<SceneObject&, const Args&...>& event, const Args&... args) {
    SceneObject& marker = GetCenterPos();
    event(marker, args...);
    // The marker goes back as soon as the event returns, so listeners have to read its place
    // during the call.
    C3SegmentPool::instance().BackNullObj(marker);
}

void ArcItem::BallIsArc() {
    CommonFunc::PlaySoundBreak(GetSoundPos());
    UpdatePropBreak();
    eventBreakGlass(circleidx, 1);
}

void ArcItem::BallIsCircle() {
    SoundManager::PlayOnce(sound_change);
    CommonFunc::HandheldVibrate(1);
    // Counted before the break, so the event reports the arcs the ring had when it was hit.
    const int count = circleitem->GetAllArcCount();
    circleitem->PropBreakAllArc();
    eventBreakGlass(circleidx, count);
}

void ArcItem::UpdatePropBreak() {
    // A gap is left unmarked, and the exchange makes a second call on the same glass do nothing.
    if (IsNull() || std::exchange(broken_, true)) return;
    circlemaker3d->UpdateSize(changesize_rate * HEIGHT, changesize_rate * HEIGHT, mat_change);
    // It stands for the break's fraction of a second more, but as glass that balls pass through.
    if (MeshCollider* glass = pcollider()) glass->trigger = true;
}

void ArcItem::ShowEffCrazing() {
    NewCircleControl& level = NewCircleControl::instance();
    if (_isgold)
        ShowGoldBreak(PieceCount(curdata));
    else
        level.ShowShards(MeshObject(), selfmesh(), level.GetColorMaterial(_iscolor, canhit, _isgold),
                         PieceCount(curdata));
}

void ArcItem::ShowGoldBreak(int pieces) {
    GameGoldBreakEff& coins = GameGoldBreakEff::Take();
    // A polyhedron's coins are placed from the whole mesh with a fixed count, so no markers are
    // borrowed.
    if (Shape() == ShapeTypeEnum::Polyhedron) return coins.SetValue(MeshObject(), kPolyhedronCoins, false);

    const bool polygon = Shape() == ShapeTypeEnum::Polygon;
    const auto taken = polygon ? circlemaker3d->GetVertexPoint(EntryCount())
                               : circlemaker3d->GetPointByAngle(pieces, curdata.angleDegree);
    const std::vector<Ref<SceneObject>> markers(taken.begin(), taken.end());
    if (polygon)
        coins.SetValue(markers, pieces, circleitem->IsReplace() ? EntryCount() : 1);
    else
        coins.SetValue(markers);
    for (SceneObject* marker : taken) C3SegmentPool::instance().BackNullObj(*marker);
}

// --- Places and parts

SceneObject& ArcItem::MarkerAt(float degrees) {
    // Slot 0 serves both the centre and ring 1, and ring 3 uses slot 2, so the list needs a marker
    // for the highest ring. The marker is reused: the next call turns it elsewhere. For the middle
    // of a 60 degree arc, degrees is -30 and the parent is turned to 60.
    SceneObject& marker = *obj_uipos[std::max(circleidx, 1) - 1];
    marker.parent()->SetLocalEulerAngles(Vec3(0, 0, 90 + degrees));
    return marker;
}

SceneObject& ArcItem::GetCenterPos() {
    return Shape() == ShapeTypeEnum::Polygon ? circlemaker3d->GetSegmentCirclePointFirst()
                                             : MarkerAt(-curdata.angleDegree / 2);
}

SoundPos ArcItem::GetSoundPos() {
    const NewCircleControl& level = NewCircleControl::instance();
    if (Shape() == ShapeTypeEnum::Polyhedron) return level.SoundPosOf(MeshObject());
    // An arc of more than half a circle has no clear side to sound from, so it gets the neutral
    // position.
    return curdata.angleDegree > 180 ? SoundPos::Nomal : level.SoundPosOf(MarkerAt(-curdata.angleDegree / 2));
}

int ArcItem::GetMaterialsIdx(int hittime) {
    // Below kBullet the hit number is itself the material index; from there on, the level picks
    // the bullet glass.
    return hittime < ArcItemData::kBullet ? hittime : NewCircleControl::instance().GetMaterialIdx(true, true, false);
}

std::vector<CircleItem*> ArcItem::GetOneLevelCircleExisting() const {
    return onelevel ? onelevel->GetCircleExisting() : std::vector<CircleItem*>();
}

std::shared_ptr<Mesh> ArcItem::selfmesh() const {
    return circlemaker3d->circleMeshFilter->mesh;
}

MeshCollider* ArcItem::pcollider() const {
    // May be null, and callers test for it.
    return circlemaker3d->circleCollider();
}

ShapeTypeEnum ArcItem::Shape() const {
    return circleitem->ArcData().ShapeType;
}

int ArcItem::EntryCount() const {
    return static_cast<int>(circleitem->ArcData().HitState.size());
}

int ArcItem::MaterialIdx() const {
    // Follows the current flags and not the stored hit number, so during a colour change it gives
    // the kind in force.
    return NewCircleControl::instance().GetMaterialIdx(_iscolor, canhit, _isgold);
}

SceneObject& ArcItem::MeshObject() const {
    // Needs a mesh filter, so code that may run before the mesh is built checks for one first.
    return circlemaker3d->circleMeshFilter->object();
}

}  // namespace gr
