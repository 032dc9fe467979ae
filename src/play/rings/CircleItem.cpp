/*
 * Builds a ring as child arcs that share 360 degrees evenly, and turns them all by rotating the
 * ring's own object. UpdateSpeed makes a signed speed from the record, a routine started on
 * enabling swings curSpeedAdd, and OnUpdate multiplies the two. That routine and the arcs'
 * expansion both run on this component, so ClearAllArc ends them together. The wait that
 * SetReplace begins is closed in EndReplace, whether the ring is replaced, reset or disabled.
 */
#include "play/rings/CircleItem.h"

#include "data/ConstData.h"
#include "data/player/PlayerData.h"
#include "engine/core/Clock.h"
#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "play/NewCircleControl.h"
#include "play/hud/NewGamePanel.h"
#include "stage/mesh/CircleMaker3D.h"

namespace gr {

DESCRIBE(CircleItem, Component, speed, curSpeedAdd, closetime, circleidx, isleft, ChangeTurnTo, UpdateSpeed,
         SetRoundPlayerSpeed, RadiusState, IsReplace, PropBreakAllArc, GetAllArcCount, IsHitAll, DoClose_Center,
         editorCircleData, cid, UpdateEditorCircleData, ArcData, CircleIdx, DoOpen, DoClose, ResetData,
         ResetRadiusState, SetReplace, PropReplaceAllArc, UpdateRadius, ClearAllArc);

// With 8 entries each arc covers 45 degrees and arc 3 starts at 135. An arc that already exists is
// only built again over the new angle: it keeps its kind and start. To show other entries the ring
// has to be emptied first, as UpdateEditorCircleData does.
void CircleItem::CreateNewLevel(int cidx, const OneCircleData& data) {
    object().SetLocalEulerAngles(Vec3(0, data.RotationY, 0));
    circleidx = cidx;
    arcdata = data;
    _isReplace = false;
    for (int i = 0; i < EntryCount(); ++i) {
        const float angle = 360.0f / static_cast<float>(EntryCount());
        if (i < std::ssize(allarc))
            allarc[i]->UpdateArc3D(angle);
        else
            CreateArc(angle, arcdata.HitState[i], angle * static_cast<float>(i));
    }
    UpdateSpeed();
}

void CircleItem::UpdateEditorCircleData() {
    constexpr std::string_view kPrefix = "circle_";
    constexpr int kOutermost = 5;
    ClearAllArc();
    std::string_view name = object().name;
    if (name.starts_with(kPrefix)) name.remove_prefix(kPrefix.size());
    // An object named "circle_3" gives 3. The number is then kept in `cid`, so a later change of
    // name has no effect until `cid` is -1 again.
    if (cid == -1) cid = ParseInt(name).value_or(-1);
    if (cid < 0 || cid > kOutermost) return Log::Error("{} has no ring number to be edited by", object().name);

    Log::Info("关卡第几圈 ={}", cid);
    CreateNewLevel(cid, editorCircleData);
    Log::Info("{}", editorCircleData.GetHitData());
}

void CircleItem::CreateArc(float angle, const ArcItemData& entry, float startangle) {
    SceneObject* made = Scene::Spawn("Prefab/arcitem", &object());
    if (!made) return;
    made->SetLocalEulerAngles(Vec3(0, 0, startangle));
    made->SetActive(true);

    ArcItem& arc = *allarc.emplace_back(made->GetOrAdd<ArcItem>());
    arc.circleitem = this;
    // Gold comes from the entry itself, or from the player's data for this big level, which can
    // turn only normal glass to gold.
    arc.SetGold(entry.hitNum == ArcItemData::kGold ||
                (entry.hitNum == ArcItemData::kNormal && PlayerData::instance().IsGoldArc(NewGamePanel::curBigLevel)));
    arc.SetValue3D(angle, entry.hitNum, entry.arcType, entry.levelId, circleidx, 1);
}

void CircleItem::ResetData() {
    object().SetLocalEulerAngles(Vec3(0));
    isleft = true;
    EndReplace();
    ClearAllArc();
    arcdata = {};
    DoClose();
}

void CircleItem::ClearAllArc() {
    // The expansion routines work on the arcs that are about to be destroyed, so they must end
    // first. This also ends the speed pulse, which only OnEnable starts.
    StopAllRoutines();
    // The list is emptied before the loop, so whatever asks the ring for its arcs during the
    // teardown finds none.
    for (const Ref<ArcItem>& arc : std::exchange(allarc, {})) {
        arc->circlemaker3d->BackBoundary();
        arc->ClearArc();
        arc->object().DestroyNow();
    }
}

void CircleItem::DoClose_Center() {
    if (allarc.empty()) return;
    SceneObject& arc = allarc[0]->object();
    tween::LocalScale(arc, Vec3(0.5f), closetime).OnComplete([&arc] { arc.SetActive(false); });
}

void CircleItem::BeforePlayOpen() {
    for (const Ref<ArcItem>& arc : allarc) arc->circlemaker3d->BeforePlayOpen();
}

void CircleItem::OpenAllArcItem() {
    for (const Ref<ArcItem>& arc : allarc) arc->circlemaker3d->PlayOpen();
}

// --- Turning

void CircleItem::UpdateSpeed() {
    // A record speed of 30 at pitch 1 gives 30, or -30 once the ring has been reversed. Without a
    // record the old speed stays. A speed from SetRoundPlayerSpeed lasts until the next call of
    // this.
    if (!arcdata.IsNull()) speed = (isleft ? arcdata.Speed : -arcdata.Speed) * NewCircleControl::instance().GetPitch();
}

void CircleItem::ChangeTurnTo() {
    isleft = !isleft;
    UpdateSpeed();
}

void CircleItem::OnUpdate() {
    const NewCircleControl& level = NewCircleControl::instance();
    if (level.IsPause() || allarc.empty()) return;
    // A table may hold any speed; beyond float's range it would turn the ring's rotation into NaN.
    const double degrees = static_cast<double>(speed) * level.Expedite() * curSpeedAdd * Clock::Delta();
    // Whole turns are dropped: 725 degrees turn the ring as 5 do.
    object().Rotate(Vec3(0, 0, std::fmod(degrees, 360.0)));
}

// With a SpeedAdd of 1.5 the factor climbs from 1 to 1.5 during `ramp`, stays there for `hold`,
// sinks back to 1, stays again, and so on until the routine is stopped.
Routine CircleItem::UpdateSpeedByAdd() {
    curSpeedAdd = 1;
    // The record is looked at once, at the start. If it is null then, the factor stays 1 until the
    // ring is enabled again.
    if (arcdata.IsNull() || arcdata.SpeedAdd == 1) co_return;

    const float ramp = ConstData::ADD_SPEED_USE_TIME();
    const float hold = ConstData::ADD_SPEED_CONTINUED_TIME();
    for (float from = 1, to = arcdata.SpeedAdd;; std::swap(from, to)) {
        for (float clock = Clock::Delta(); clock < ramp; clock += Clock::Delta()) {
            curSpeedAdd = Lerp(from, to, clock / ramp);
            co_await NextFrame();
        }
        curSpeedAdd = to;
        co_await Seconds(hold);
        // If `ramp` is zero the inner loop never runs, and this wait is what still gives up the
        // frame on each round.
        co_await NextFrame();
    }
}

void CircleItem::OnDisable() {
    ResetRadiusState();
    EndReplace();
}

// --- Expansion

void CircleItem::UpdateRadius(int smallidx, int bigidx, float waittime) {
    if (arcdata.IsNull()) return;
    // Set before the routines start, because they run only while the ring is expanding.
    _radiusstate = ExtendRadiusState::Extend;
    // For the pair 2 and 4, ring 4 moves from radius 4 to 2 and ring 2 from 2 to 4, so the two
    // change places.
    const auto [from, to] = circleidx == bigidx ? std::pair(bigidx, smallidx) : std::pair(smallidx, bigidx);
    for (const Ref<ArcItem>& arc : allarc)
        StartRoutine(arc->UpdateArc3D(360.0f / static_cast<float>(EntryCount()), from, to, waittime));
}

void CircleItem::ResetRadiusState() {
    // Leaving the state is what ends the arcs' routines. Glass is rebuilt only if the ring was
    // expanding, and only where it still stands.
    if (std::exchange(_radiusstate, ExtendRadiusState::Nomal) != ExtendRadiusState::Extend) return;
    for (const Ref<ArcItem>& arc : allarc)
        if (arc->IsStanding()) arc->UpdateArcItem();
}

// --- Props

void CircleItem::PropReplaceAllArc() {
    if (!awaitsReplace_) return;

    // Taken before the arcs are removed below, since the new arc's kind depends on what was
    // standing.
    const Arcs standing = GetCurArcExisting();
    const bool gold = std::ranges::any_of(standing, &ArcItem::IsGold);
    // One gold or coloured arc is enough to make the whole ring a bullet arc; the gold flag is
    // passed on separately.
    const int hitNum =
        gold || std::ranges::any_of(standing, &ArcItem::IsColor) ? ArcItemData::kBullet : ArcItemData::kNormal;
    // A ring without arcs gets one here, so that there is an arc 0 to rebuild.
    if (allarc.empty()) CreateArc(360, {hitNum}, 0);

    for (const Ref<ArcItem>& arc : allarc) arc->Remove();
    ArcItem& whole = *allarc[0];
    whole.SetGold(gold);
    // Arc 0 now goes all the way round: in a ring of 6 entries it covers all 6 sides of the
    // polygon.
    whole.SetValue3D(360, hitNum, ArcTypeEnum::Nomal, 0, circleidx, EntryCount());
    // The glass is made invisible before its object is shown; the other way round it could appear
    // at full strength before fading in.
    whole.circlemaker3d->BeforePlayOpen();
    whole.object().SetActive(true);
    whole.circlemaker3d->PlayOpen();
    EndReplace();
}

void CircleItem::EndReplace() {
    // The flag is cleared as it is read, so CloseReplace is called once for each wait, however
    // many paths lead here.
    if (std::exchange(awaitsReplace_, false)) NewCircleControl::instance().CloseReplace();
}

void CircleItem::PropBreakAllArc() {
    // The mark also takes the ring out of RingSet::StandingRings until CreateNewLevel clears it.
    _isReplace = true;
    for (const Ref<ArcItem>& arc : allarc)
        if (arc->object().active()) arc->UpdatePropBreak();
}

// --- Queries

CircleItem::Arcs CircleItem::Select(bool (*wanted)(const ArcItem&)) const {
    Arcs arcs;
    for (const Ref<ArcItem>& arc : allarc)
        if (wanted(*arc)) arcs.push_back(arc.get());
    return arcs;
}

CircleItem::Arcs CircleItem::GetCurArcExisting() const {
    if (arcdata.ShapeType == ShapeTypeEnum::Polyhedron) return {};
    return Select([](const ArcItem& arc) { return arc.IsStanding(); });
}

std::vector<CircleItem*> CircleItem::GetCurOneLevelExisting() const {
    std::vector<CircleItem*> rings;
    for (const Ref<ArcItem>& arc : allarc)
        if (arc->IsStanding()) std::ranges::copy(arc->GetOneLevelCircleExisting(), std::back_inserter(rings));
    return rings;
}

int CircleItem::GetAllArcCount() const {
    return static_cast<int>(Select([](const ArcItem& arc) { return arc.object().active() && !arc.IsNull(); }).size());
}

// More than a query: it closes the ring when done. Unbreakable arcs do not keep it open, and a
// ring without arcs counts as done. Closing only scales it to zero; the object stays active.
bool CircleItem::IsHitAll() {
    const bool done = Select([](const ArcItem& arc) { return arc.IsNeedHit(); }).empty();
    if (done) DoClose();
    return done;
}

// This and the lists below go by kind alone and do not ask whether an arc still stands.
CircleItem::Arcs CircleItem::GetAll_0() const {
    return Select([](const ArcItem& arc) { return !arc.CanHit() && !arc.IsNull(); });
}

// An arc that is both coloured and gold is listed as gold only.
CircleItem::Arcs CircleItem::GetAll_Bullet() const {
    return Select([](const ArcItem& arc) { return arc.IsColor() && !arc.IsGold(); });
}

CircleItem::Arcs CircleItem::GetAll_Gold() const {
    return Select([](const ArcItem& arc) { return arc.IsGold(); });
}

CircleItem::Arcs CircleItem::GetAll_Alpha() const {
    return Select([](const ArcItem& arc) { return arc.GetArcType() == ArcTypeEnum::Alpha; });
}

CircleItem::Arcs CircleItem::GetAll_Color() const {
    return Select([](const ArcItem& arc) { return arc.GetArcType() == ArcTypeEnum::Color; });
}

std::vector<SceneObject*> CircleItem::GetPoints() const {
    return allarc.empty() ? std::vector<SceneObject*>() : allarc[0]->circlemaker3d->GetVertexPoint(EntryCount());
}

}  // namespace gr
