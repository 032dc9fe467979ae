/*
 * Runs the small levels of a big level as a chain of steps joined by tweens and routines: a record
 * is stored, the map travels to a centre, rings are built there, then they open and play begins.
 * The steps share little but the record, the small level's index and the list of placed centres,
 * whose front is the current one. IniLevel has to set record and index before IniCenter or
 * NextCenter starts a move, because the move's end reads them. Leaving the level raises a stop
 * flag that the later steps test before they act. Centres and glass materials are pooled and go
 * back to their free lists when cleared.
 */
#include "play/NewCircleControl.h"

#include "data/player/PlayerData.h"
#include "data/tables/ConfigControl.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/reflect/Describe.h"
#include "engine/core/reflect/MoreValueTypes.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "menus/skins/NewSkinPanel.h"
#include "menus/store/StorePanel.h"
#include "monetization/ads/GameADManager.h"
#include "monetization/sdk/SdkParams.h"
#include "play/hud/NewGamePanel.h"
#include "play/props/GamePropCube.h"
#include "play/rings/CircleItem.h"
#include "shell/guide/GuideManager.h"
#include "shell/guide/GuidePanel.h"
#include "shell/panels/UIPanelManager.h"
#include "shell/settings/SettingPanel.h"
#include "stage/camera/C3CameraControl.h"
#include "stage/colors/C3ColorControl.h"
#include "stage/grid/GridDissolve.h"
#include "stage/launcher/C3PlayerControl.h"
#include "stage/path/C3LevelPath.h"
#include "stage/path/C3LevelState.h"
#include "stage/props/GameCenterItem.h"
#include "stage/props/GamePropReplaceEffect.h"

namespace gr {
namespace {

constexpr int kMaterialsInAdvance = 20;
// The lowest big level that can offer a try-out; below it OfferSkinTryOut only runs its countdown.
constexpr int kFirstTryOutLevel = 5;

void Hide(const Ref<SceneObject>& object) {
    if (object) object->SetActive(false);
}

// A missing point and a point without a grid are both accepted, so callers need not test for
// either.
void ShowGrid(const C3LevelPathItem* point, bool shown) {
    if (point && point->centergrid) point->centergrid->object().SetActive(shown);
}

}  // namespace

DESCRIBE(NewCircleControl, Component, allcircle, effect_replace, effect_replace_polygon, obj_rotate, animator_center,
         material_model, allBoundryPanel, obj_centeritem, trans_centerparent, obj_Battery, mapmove, propcube, eff_break,
         obj_left, obj_right, expediteValue, center_movetime, opencircle_delaytime, opencircletime, sound_Level_Change,
         isGamePlay, ispause, isexpedite, BigLevelData, curlevelIdx, stopgame, isreplace, IsGamePlay, IsPause, CanFire,
         SetGamePlay, GameOver, eventGamePause, SetExpediteState, Expedite, GetPitch, IsVeer, GetBigLevelCenterType,
         CurIsGoldCenter, GetEulerAngles, MapMoveRotate, OpenFirstGrid, IniCenter, NextCenter, EditorIniCenter,
         OpenAllCircle, CloseCreateEffect, CreateExpansionCircle, ShowNextCircle, PlayNext, PlayEnd, CenterPlayEnd,
         ClearCircle, ClearAll, GetColorIdx, GetColorByLevel, GetMaterialIdx, SetHitCircle, GetSoundPos,
         GetCircleItemExisting, CloseReplace, ResetReplace, IsReplace, ShowPropCube, ClearPropCube, Guide, Guide15,
         hittimelist, allcenter, usedcenter, centerpoint, unuseGlassMaterial, useGlassMaterial, GetHitTimeByTime,
         GetBoundryPanel, UpdateSizeByLevel, ClearCenter, curlevelData, _curcenterpathitem);

void NewCircleControl::OnStart() {
    NewGamePanel::eventGamePause.Add(this, &NewCircleControl::eventGamePause);
    SettingPanel::eventGamePause.Add(this, [this](bool state) { HoldPause(PauseBy::Settings, state); });
    StorePanel::eventGamePause.Add(this, [this](bool state) { HoldPause(PauseBy::Store, state); });
    GuidePanel::eventGamePause.Add(this, [this](bool state) { HoldPause(PauseBy::Guide, state); });
    ArcItem::eventBreakGlass.Add(this, &NewCircleControl::ArcItem_eventBreakGlass);
    IniGlassMaterial();
}

// Tops the free list up to the target instead of adding a fixed number, so a second call from
// EditorIniCenter makes only what is lacking. With 15 free it clones 5. Without any models the
// loop must not start, as it indexes into them.
void NewCircleControl::IniGlassMaterial() {
    while (!material_model.empty() && std::ssize(unuseGlassMaterial) < kMaterialsInAdvance)
        unuseGlassMaterial.push_back(material_model[kUnbreakableGlass]->Clone());
}

// --- Play state

void NewCircleControl::SetGamePlay(bool state) {
    // The flag changes before anyone is told, so listeners that ask IsGamePlay during the event
    // read the new state.
    isGamePlay = state;
    if (!state) {
        isexpedite = false;
        GuideManager::instance().PlayStopped();
    } else {
        GuideManager::instance().PlayStarted();
    }
    eventUpdateGameState(state);
    if (state) C3PlayerControl::instance().RecheckStock();
}

// One bit per holder. If Settings and Store both pause and Store then lets go, the Settings bit
// remains, any() is still true and the level stays paused. Repeating the same call changes
// nothing, so a holder cannot pause twice.
void NewCircleControl::HoldPause(PauseBy holder, bool state) {
    pauseHolders_.set(static_cast<size_t>(holder), state);
    ispause = pauseHolders_.any();
    // Hits are refused during a pause, so a ball that flew on would be lost.
    Physics::Get().paused = ispause;
    GuideManager::instance().SetPaused(ispause);
    // True only when the last hold has gone during play; while a pause lasts, IsGamePlay is false
    // and the stock is left alone.
    if (IsGamePlay()) C3PlayerControl::instance().RecheckStock();
}

C3LevelPathItem* NewCircleControl::CurCenterPathItem() const {
    return _curcenterpathitem.get();
}

Animator* NewCircleControl::CurGrid() const {
    return _curcenterpathitem ? _curcenterpathitem->centergrid.get() : nullptr;
}

// NextCenter drops each broken centre from the list, so a size of one means the current centre is
// the last.
bool NewCircleControl::CurIsGoldCenter() const {
    return usedcenter.size() == 1 && PlayerData::instance().IsGoldCenter(NewGamePanel::curBigLevel);
}

// --- Set-up

void NewCircleControl::IniLevel(const CircleData* cdata, const LevelData& lvdata, int idx) {
    // Running routines must stop before the record is swapped: CreateExpansionCircle reads it
    // again after each wait and would go on with the new one.
    ClearCircle();
    curlevelData = cdata;
    BigLevelData = lvdata;
    curlevelIdx = idx;
    // The null record has already been stored at this point, and OnBattleReached turns back when
    // it finds it.
    if (!cdata) return Log::Error("没有找到配置表");

    // A count left from the former level would keep CanFire false.
    isreplace = 0;
    animator_center->object().SetActive(true);
    SoundManager::instance().SetPitchByLayer(SoundLayer::BGM, 1);
    C3PlayerControl::instance().ResetAllBallState(false);
}

void NewCircleControl::MapMoveRotate() {
    C3LevelPath::instance().ClearGrid();
    centerpoint = C3LevelPath::instance().GetLevelPath(1);
    curlevelIdx = 0;
    // A tween still under way would pull the map off the position set below.
    tween::Kill(*mapmove);
    mapmove->SetRotation(centerpoint[0]->point_battery->rotation());
    mapmove->SetPosition(centerpoint[0]->point_battery->position());
    ClearCenter();
}

void NewCircleControl::OpenFirstGrid() {
    if (!centerpoint.empty()) ShowGrid(centerpoint[0].get(), true);
}

void NewCircleControl::IniCenter() {
    // Undoes what ClearAll set; otherwise the map would arrive and no rings would be built.
    stopgame = false;
    ClearCenter();
    ClearCenterShow();

    ConfigControl& tables = ConfigControl::instance();
    // Without a row no centre is placed, and MoveCenter then logs an error instead of moving.
    if (const NewLevelValue* level = tables.NewLevelConf().GetValueById(NewGamePanel::curBigLevel)) {
        C3PlayerControl::speedRate = 0;
        C3PlayerControl::instance().InitData(C3PlayerControl::SelectedSkin(), level->bullet);

        // Asks for one path point per small level and places a centre on each in path order, so
        // the front of the used list starts out at point 0.
        centerpoint = C3LevelPath::instance().GetLevelPath(static_cast<int>(level->AllLevel().size()));
        for (const Ref<C3LevelPathItem>& point : centerpoint) PlaceCenter(*point);
    }
    MoveCenter();
}

void NewCircleControl::EditorIniCenter() {
    IniGlassMaterial();
    centerpoint = C3LevelPath::instance().GetLevelPath(1);
    curlevelIdx = 0;
    PlaceCenter(*centerpoint[0]).SetActive(true);
}

// A centre is moved from the free list to the used list, and cloned only if none is free. The
// order of calls matters, since the used list is consumed from the front.
SceneObject& NewCircleControl::PlaceCenter(const C3LevelPathItem& point) {
    if (allcenter.empty())
        allcenter.emplace_back(obj_centeritem->Clone(obj_centeritem->parent()).Get<GameCenterItem>());
    SceneObject& center = usedcenter.emplace_back(allcenter.back())->object();
    allcenter.pop_back();
    center.SetActive(false);
    // A reused centre may still hang under trans_centerparent, where OnBattleReached put it, so
    // parent and scale are restored before the position.
    center.SetParent(obj_centeritem->parent());
    center.SetLocalScale(Vec3(1));
    center.SetPosition(point.point_center->position());
    return center;
}

// The index is not advanced here: MoveCenter goes to whichever point IniLevel chose last. With
// three small levels, after the first the index should be 1 and two centres remain, the front one
// standing at point 1.
void NewCircleControl::NextCenter() {
    ClearCenterShow();
    if (!usedcenter.empty()) {
        allcenter.emplace_back(usedcenter.front())->object().SetActive(false);
        usedcenter.erase(usedcenter.begin());
    }
    MoveCenter();
}

void NewCircleControl::MoveCenter() {
    if (usedcenter.empty() || curlevelIdx >= std::ssize(centerpoint)) {
        Log::Error("中心点不够");
    } else {
        _curcenterpathitem = centerpoint[curlevelIdx];
        C3LevelState::instance().OpenLevel(*_curcenterpathitem->obj_word);
        tween::Kill(*mapmove);
        if (curlevelIdx == 0) {
            // A move of zero seconds, so the first centre reaches OnBattleReached by the same
            // route as the others.
            MoveToBattle(0);
        } else {
            // By way of the centre that has just been broken.
            tween::Rotate(*mapmove, _curcenterpathitem->point_battery->rotation(), center_movetime).Ease(Ease::Linear);
            // The turn and the first leg run together, and the second leg starts when the first is
            // done. For index 2 the map passes the centre of point 1, then stops at the battery
            // point of point 2; at the default of 1 second a leg that takes 2 seconds.
            tween::Move(*mapmove, centerpoint[curlevelIdx - 1]->point_center->position(), center_movetime)
                .Ease(Ease::Linear)
                .OnComplete(this, [this] { MoveToBattle(center_movetime); });
        }
    }
    // Raised after a failed lookup as well, not just when the map has set out.
    eventUpdateLevelProgress();
}

void NewCircleControl::MoveToBattle(float movetime) {
    tween::Move(*mapmove, _curcenterpathitem->point_battery->position(), movetime)
        .Ease(Ease::Linear)
        .OnComplete(this, &NewCircleControl::OnBattleReached);
}

void NewCircleControl::OnBattleReached() {
    // Time has passed since the move began, so the level may have been left or its centres
    // cleared; a missing record ends here too.
    if (stopgame || !curlevelData || usedcenter.empty()) return;

    C3LevelState::instance().CloseLevel();
    SceneObject& center = usedcenter.front()->object();
    center.SetParent(trans_centerparent.get());
    center.SetLocalPosition(Vec3(0));
    // The grid just left is hidden only on arrival, so it stays in view during the move.
    if (curlevelIdx > 0) ShowGrid(centerpoint[curlevelIdx - 1].get(), false);

    // Built inactive, the arcs start what their kind does only when the rings open.
    isexpedite = false;
    for (const Ref<CircleItem>& ring : allcircle) ring->object().SetActive(false);
    const int rings = static_cast<int>(curlevelData->AllCircle().size());
    for (int number = rings; number >= 1; --number) BuildRing(number);
    hittimelist.clear();
    SoundManager::PlayOnce(sound_Level_Change);

    if (curlevelIdx == 0) {
        C3CameraControl::instance().PlayCreateVortex(rings);
    } else {
        // Play is switched on in the same call, while OpenCircleByTime is still waiting to bring
        // the rings in.
        OpenAllCircle();
        CloseCreateEffect();
    }
}

// Ring numbers start at 1 and records at 0: ring 3 is built from record 2. The number must not
// exceed the record's ring count.
void NewCircleControl::BuildRing(int number) {
    Ring(number)->CreateNewLevel(number, curlevelData->AllCircle()[number - 1]);
    Ring(number)->DoOpen();
}

Routine NewCircleControl::CreateExpansionCircle(float startwait) {
    constexpr float nextcircleTime = 0.1f;
    co_await Seconds(startwait);
    for (int number = CircleData::kMostRings; number >= 1; --number) {
        // Tested on each pass because the record may change during a wait. Numbers beyond its
        // rings are skipped without waiting: with 3 rings, ring 3 comes after the start delay,
        // ring 2 a tenth of a second later and ring 1 after another tenth.
        if (!curlevelData || number > std::ssize(curlevelData->AllCircle())) continue;
        BuildRing(number);
        co_await Seconds(nextcircleTime);
    }
}

void NewCircleControl::OpenAllCircle() {
    if (stopgame || usedcenter.empty()) return;
    usedcenter.front()->object().SetActive(true);
    StartRoutine(OpenCircleByTime());

    // Without a path point the centre and rings still open; only the grid and vortex are left out.
    if (!_curcenterpathitem) return;
    C3CameraControl& director = C3CameraControl::instance();
    ShowGrid(_curcenterpathitem.get(), true);
    director.PlayGameStart(CurGrid(), curlevelIdx);
    if (GridDissolve* grid = _curcenterpathitem->Dissolve()) grid->PlayOpen();
    director.SetVortexState(true);
    director.PlayVortexIdel();
}

Routine NewCircleControl::OpenCircleByTime() {
    // A step shown before the glass has faded in would point at nothing, and would cover the level's title.
    const int opening = ++openings_;
    GuideManager::instance().HoldForOpening(true);
    co_await Seconds(opencircle_delaytime);
    // All rings are prepared and activated before the first one opens, so the staggered loop below
    // works on active objects.
    for (const Ref<CircleItem>& ring : allcircle) {
        ring->BeforePlayOpen();
        ring->object().SetActive(true);
    }
    // With the default times the first ring opens at 0.3 seconds, the second at 0.5 and the third
    // at 0.7. From the second ring on, each also switches off the camera's circle of the ring
    // before it. The wait follows the last ring too, which delays the resizing below.
    for (int i = 0; i < std::ssize(allcircle); ++i) {
        allcircle[i]->OpenAllArcItem();
        if (i > 0) C3CameraControl::instance().SetCreatecircleByIdx(i - 1, false);
        co_await Seconds(opencircletime);
    }
    UpdateSizeByLevel();
    while (C3LevelState::instance().IsClosing()) co_await NextFrame();
    // A restart during the opening has begun another, which lets go by itself.
    if (opening == openings_) GuideManager::instance().HoldForOpening(false);
}

void NewCircleControl::UpdateSizeByLevel() {
    constexpr float kWait = 1.5f;
    const auto [small, big] = std::pair(BigLevelData.SmallIdx, BigLevelData.BigIdx);
    if (!BigLevelData.IsExpand) return;
    if (!Ring(small) || !Ring(big))
        return Log::Error("NewLevelConfig, row {}, expand: {}&{} are not two rings", NewGamePanel::curBigLevel, small,
                          big);
    // A replace ends the expansion, also one that comes before it.
    if (Ring(small)->IsReplace() || Ring(big)->IsReplace()) return;
    Ring(small)->UpdateRadius(small, big, kWait);
    // When both numbers name the same ring, one call is enough and a second would start the change
    // again.
    if (big != small) Ring(big)->UpdateRadius(small, big, kWait);
}

// The vortex is closed even if the level was left meanwhile, but play is not started then.
void NewCircleControl::CloseCreateEffect() {
    C3CameraControl::instance().CloseCreateVortex();
    if (stopgame) return;
    ShowGrid(_curcenterpathitem.get(), true);
    SetGamePlay(true);

    // The first big level never asks the SDK, as the level test comes first.
    const bool redBall = NewGamePanel::curBigLevel > 1 && SdkParams::instance().CheckRedPacketRedBallReward();
    if (redBall)
        C3PlayerControl::instance().SetRedBall();
    else
        C3PlayerControl::instance().DropSpentRedBall();
    // Offered at most once per run of a big level, at its first small level.
    if (curlevelIdx == 0 && GameADManager::VideosOffered()) OfferSkinTryOut(redBall);
}

// SkinTryout counts down the starts to sit out: at 2, this start makes it 1, the next 0, and the
// one after may offer again. The clamp keeps it at 0 when a red ball or a low level brings us here
// with nothing to count.
void NewCircleControl::OfferSkinTryOut(bool redBall) {
    if (redBall || NewGamePanel::curBigLevel < kFirstTryOutLevel || NewSkinPanel::SkinTryout != 0) {
        NewSkinPanel::SkinTryout = std::max(NewSkinPanel::SkinTryout - 1, 0);
        return;
    }

    PlayerData& player = PlayerData::instance();
    // No offer is made while the bullet skin in use is itself still locked.
    if (!player.SkinIsUnlock_Bullet(player.GetSkinBullet()).isUnlock_Skin) return;
    std::vector<int> locked;
    for (const BulletState& skin : player.allskin_bullet())
        if (!skin.isUnlock_Skin) locked.push_back(skin.skinId);
    if (!locked.empty())
        UIPanelManager::instance().OpenPanel(PanelName::NewSkinPanel,
                                             {locked[Random::Rules().Range(0, static_cast<int>(locked.size()))]});
}

// --- The end of a small level

bool NewCircleControl::ShowNextCircle() {
    C3PlayerControl::instance().ClearAllUsedBall();
    return false;
}

void NewCircleControl::PlayCenter(std::string_view state) {
    animator_center->Play(state);
    ClearCenterShow();
}

// Acts on the front centre, so it has to come before NextCenter takes that one off the list.
void NewCircleControl::CenterPlayEnd() {
    if (usedcenter.empty()) return;
    if (const Ref<Animator> effect = usedcenter.front()->animator_qitai()) effect->Play("centereffect_end");
}

void NewCircleControl::ClearCircle() {
    StopAllRoutines();
    ResetRings();
    if (!usedcenter.empty()) usedcenter.front()->object().SetActive(false);
    ClearMaterial();
}

void NewCircleControl::ClearCenterShow() {
    Hide(obj_rotate);
}

void NewCircleControl::ClearMaterial() {
    // Moving leaves null pointers behind, so the list must be emptied straight after.
    std::ranges::move(useGlassMaterial, std::back_inserter(unuseGlassMaterial));
    useGlassMaterial.clear();
}

void NewCircleControl::ClearCenter() {
    for (const Ref<GameCenterItem>& center : usedcenter) allcenter.emplace_back(center)->object().SetActive(false);
    usedcenter.clear();
    C3CameraControl::instance().SetVortexState(false);
    Hide(obj_Battery);
}

void NewCircleControl::ClearAll() {
    // Set first, so that anything set off by the calls below already finds the level left.
    stopgame = true;
    SetGamePlay(false);
    tween::Kill(*mapmove);
    ClearCircle();
    ClearCenter();
    ClearCenterShow();
    animator_center->object().SetActive(false);
    ClearPropCube();
    C3CameraControl::instance().CloseCreateVortex();
    C3LevelState::instance().ResetData();
}

// --- Glass

int NewCircleControl::GetColorIdx() const {
    return GetColorByLevel(NewGamePanel::curBigLevel);
}

// Gold outranks unbreakable, and unbreakable outranks colour. Big level 6 has scheme 6 % 4 = 2, so
// its coloured glass is 2 + 2 = 4; the highest scheme, 3, gives 5, just below gold.
int NewCircleControl::GetMaterialIdx(bool iscolor, bool canhit, bool isgold) const {
    if (isgold) return kGoldGlass;
    if (!canhit) return kUnbreakableGlass;
    return iscolor ? kFirstBulletGlass + GetColorIdx() : kNormalGlass;
}

std::shared_ptr<Material> NewCircleControl::CreateMaterial(bool iscolor, bool canhit, bool isgold) {
    // Every clone comes from the same model, whatever glass was asked for, because the colour is
    // set after it leaves the pool. That lets any free material serve any kind.
    if (unuseGlassMaterial.empty()) unuseGlassMaterial.push_back(material_model[kUnbreakableGlass]->Clone());
    const auto& material = useGlassMaterial.emplace_back(std::move(unuseGlassMaterial.back()));
    unuseGlassMaterial.pop_back();
    C3ColorControl::instance().SetMaterialColor(*material, GetMaterialIdx(iscolor, canhit, isgold));
    return material;
}

// The model itself is returned, so changing it changes all glass that uses it; CreateMaterial is
// for glass that needs its own values.
std::shared_ptr<Material> NewCircleControl::GetColorMaterial(bool iscolor, bool canhit, bool isgold) const {
    return material_model[GetMaterialIdx(iscolor, canhit, isgold)];
}

void NewCircleControl::UpdateQuality(const std::shared_ptr<Shader>& shader) {
    for (const auto& material : unuseGlassMaterial) material->shader = shader;
    for (int i = 0; i < std::ssize(material_model); ++i)
        C3ColorControl::instance().ChangeGlassMaterialColor(*material_model[i], i, i, 1);
}

}  // namespace gr
