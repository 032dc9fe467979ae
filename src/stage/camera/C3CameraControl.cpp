/*
 * Moves the camera by chained tweens and switches the level, the scenery and the colours where one
 * leg ends and the next begins. Entering a level runs through MoveToGame, EnterGame,
 * MoveToGamePoint and MoveToGameAngle, whose end calls NewCircleControl's IniCenter;
 * MoveToNextPoint joins that chain at MoveToGamePoint. The flag flying_ goes up at the start and
 * down on landing or in MoveToHome, and EnterGame reads it again to learn whether the flight was
 * called off. SetMoveEffect takes coloridx from the level, and the vortex effects index their
 * lists by it. While the home panel is open, OnUpdate runs a separate fade between schemes.
 */
#include "stage/camera/C3CameraControl.h"

#include "data/tables/ConfigControl.h"
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "framework/helpers/UVAnimation.h"
#include "play/NewCircleControl.h"
#include "play/hud/NewGamePanel.h"
#include "shell/CommonFunc.h"
#include "shell/panels/UIPanelManager.h"
#include "stage/colors/C3ColorControl.h"
#include "stage/grid/C3GameGrid.h"

namespace gr {

DESCRIBE(C3CameraControl, Component, trans_homepoint, newpoint_gameenter, newpoint_gamecenter, newpoint_gameangle,
         newpoint_gamenext, newpoint_gamesettlement, time_tohome, newtime_gamecenter, newtime_gameangle,
         newtime_gamenext, newtime_gamesettlement, obj_togame, particle_gameenter, animator_home, obj_homeModel,
         mat_homemodel, mat_homecenter, eff_homeclip, time_home_allchange, time_wait_change, time_home_curchange,
         home_change_pregress, home_waite_pregress, curcoloridx, nextcoloridx, coloridx, obj_createvortex,
         mat_createvortex_clip, renderer_createvortex_clip, particle_createcortex_circle, animator_vortex,
         particle_createcircle, animator_border, cur_gridstate, obj_gridbg, mat_gridbg, uvAnimation, AllGlass, IsFlying,
         MoveToGame, MoveToNextPoint, MoveToSettlement, MoveToHome, EditorMoveGame, SetMoveEffect, SetVortexState,
         PlayVortexIdel, PlayVortexExpedite, PlayVortexClose, PlayBorderOpen, PlayBorderClose, PlayCreateVortex,
         CloseCreateVortex, SetCreatecircleByIdx, SetHomeModelState, PlayHomeClip, UpdateHomeColor, UpdateColor,
         RestHomeChangeProgress, SetQuality);

namespace {

bool HomeIsOpen() {
    return UIPanelManager::instance().PanelIsOpen(PanelName::HomePanel);
}

}  // namespace

Camera& C3CameraControl::camera3d() {
    // Found or added on first use, so C3ColorControl can ask for the camera without any set-up
    // call before it.
    if (!_camera3d) _camera3d = object().GetOrAdd<Camera>();
    return *_camera3d;
}

void C3CameraControl::OnEnable() {
    // The end of the grid leads straight into the last leg, which replaces whatever flight is
    // under way.
    ListenWhileEnabled(C3GameGrid::eventGameGridEnd, &C3CameraControl::MoveToGameAngle);
}

// --- Flights

void C3CameraControl::MoveToGame(int level) {
    // Tests and raises the flag in one step, so a second call returns before it can kill the
    // flight under way.
    if (std::exchange(flying_, true)) return;
    StopAllRoutines();
    tween::Kill(object());
    // With the home panel closed the time is 0, so the camera jumps to the entry point instead of
    // flying there.
    tween::Move(object(), newpoint_gameenter->position(), HomeIsOpen() ? newtime_gamecenter : 0)
        .Ease(Ease::InCubic)
        .OnComplete([this, level] { EnterGame(level); });
}

void C3CameraControl::EnterGame(int level) {
    // Comes first because it sets coloridx from the level, which the vortex effects rely on later.
    SetMoveEffect(true, level);
    UpdateParticleMeshType(level);
    NewCircleControl::instance().OpenFirstGrid();
    // With the panel closed, OnUpdate stops cycling the home colours and cannot paint over the
    // level's scheme.
    UIPanelManager::instance().ClosePanel(PanelName::HomePanel);
    SetHomeModelState(false);
    PlayHomeClip(false, 0);
    obj_togame->SetActive(true);
    UIPanelManager::instance().OpenPanel(PanelName::NewGamePanel, {level});
    // A level that cannot be set up may have sent the player home.
    if (flying_) MoveToGamePoint(0);
}

void C3CameraControl::MoveToGamePoint(float time) {
    // Called before the target is read, because the points ride on the map and their world
    // positions change with it.
    NewCircleControl::instance().MapMoveRotate();
    tween::Move(object(), newpoint_gamecenter->position(), time).OnComplete(this, &C3CameraControl::MoveToGameAngle);
}

void C3CameraControl::MoveToGameAngle() {
    FlyTo(*newpoint_gameangle, newtime_gameangle).OnComplete([this] {
        // Lowered before IniCenter, so whatever that call sets off already finds the camera landed
        // and may start a new flight.
        flying_ = false;
        SetMoveEffect(false, 0);
        PlayHomeClip(false, 0);
        NewCircleControl::instance().IniCenter();
    });
}

void C3CameraControl::MoveToNextPoint() {
    if (std::exchange(flying_, true)) return;
    tween::Kill(object());
    SetMoveEffect(true, NewGamePanel::curBigLevel);
    UpdateParticleMeshType(NewGamePanel::curBigLevel);
    tween::Move(object(), newpoint_gamenext->position(), newtime_gamenext).Ease(Ease::InCubic).OnComplete([this] {
        // From here on the flight takes the same last two legs as an entry from the home screen,
        // but without EnterGame's change of panels.
        MoveToGamePoint(0);
    });
}

void C3CameraControl::MoveToSettlement() {
    FlyTo(*newpoint_gamesettlement, newtime_gamesettlement);
    // Set after FlyTo, which clears it; the other way round PlayCreateVortex would never learn
    // that the camera stands at the settlement point.
    atSettlement_ = true;
}

void C3CameraControl::MoveToHome() {
    // Calls off a flight in progress: EnterGame checks this flag after opening the game panel and
    // then leaves out the remaining legs.
    flying_ = false;
    NewCircleControl::instance().MapMoveRotate();
    FlyTo(*trans_homepoint, time_tohome);
    // Left open, its clip would switch play on behind the home screen.
    CloseCreateVortex();

    obj_togame->SetActive(false);
    SetHomeModelState(true);
    obj_togame->SetActive(true);
    SetMoveEffect(false, 0);
    // Fading a scheme into itself at progress 1 paints it in full, with no trace of another one.
    UpdateHomeColor(coloridx, coloridx, 1);
    UpdateColor(coloridx, coloridx, 1);
    PlayHomeClip(true, coloridx);

    time_home_curchange = home_waite_pregress = 0;
    // Progress 1 puts the home cycle into its hold, so the level's scheme stays for
    // time_wait_change before the next fade.
    home_change_pregress = 1;
    // Puts the level's scheme in as the next one, for the end of the hold to promote. With
    // nextcoloridx 1 and coloridx 0, this gives current 1 and next 0; RestHomeChangeProgress then
    // makes it current 0 and next 1, so the fade starts from the colour on screen.
    curcoloridx = std::exchange(nextcoloridx, coloridx);
}

void C3CameraControl::EditorMoveGame() {
    SetQuality(QualityEnum::HIGHT);
    object().SetRotation(newpoint_gameangle->rotation());
    object().SetPosition(newpoint_gameangle->position());
    NewCircleControl::instance().EditorIniCenter();
}

// The camera and its points ride on the map, which may jump while a flight is under way.
Tween C3CameraControl::FlyTo(const SceneObject& point, float time) {
    // Any flight made through here leaves the settlement point; MoveToSettlement raises the flag
    // again afterwards.
    atSettlement_ = false;
    tween::Kill(object());
    // Both tweens take the same time, so a completion hung on the returned position tween also
    // marks the end of the turn.
    tween::LocalRotate(object(), point.localRotation(), time);
    return tween::LocalMove(object(), point.localPosition(), time);
}

void C3CameraControl::SetMoveEffect(bool state, int level) {
    for (const Ref<ParticleSystem>& streaks : particle_gameenter) state ? streaks->Play() : streaks->Stop();
    if (state) {
        // A level of 0 or below keeps the current scheme.
        if (level > 0) coloridx = NewCircleControl::instance().GetColorByLevel(level);
        UpdateColor(coloridx, coloridx, 1);
    }
    for (const Ref<ParticleSystem>& clips : eff_homeclip) {
        // Stops the clips in both cases, so a caller that wants one running must call PlayHomeClip
        // afterwards, as UpdateParticleMeshType and MoveToHome do. The new prewarm value is then
        // in place before the clip starts.
        clips->Stop();
        clips->prewarm = state;
    }
}

void C3CameraControl::UpdateParticleMeshType(int biglevelid) {
    const NewLevelValue* level = ConfigControl::instance().NewLevelConf().GetValueById(biglevelid);
    // Removes particles left over from the former clip before another one plays.
    for (const Ref<ParticleSystem>& clips : eff_homeclip) clips->Clear();
    // Here the index is that of the centre model, not of a scheme. A level without a table row
    // falls back to clip 0.
    PlayHomeClip(true, level ? CommonFunc::CenterIdxByType(level->CenterType()) : 0);
}

// --- Scenery

void C3CameraControl::PlayGrid(Ref<Animator> grid, EGridAnimation state) {
    // Returns before the state is recorded, so a missing grid leaves cur_gridstate as it was.
    if (!grid) return;
    cur_gridstate = state;
    // Animation names equal the enum names except for taxian, which plays "taxian_1"; renaming an
    // enumerator therefore changes which animation is played.
    grid->Play(state == EGridAnimation::taxian ? "taxian_1" : EnumName(state));
}

void C3CameraControl::PlayGameStart(Ref<Animator> animator_gridding, int /*num*/) {
    PlayGrid(animator_gridding, EGridAnimation::taxian);
}

void C3CameraControl::PlayToIdle(Ref<Animator> animator_gridding) {
    // The state is shared by all grids: it tells what was played last on any of them, not on this
    // one in particular.
    if (cur_gridstate == EGridAnimation::taxian) PlayGrid(animator_gridding, EGridAnimation::toidle);
}

void C3CameraControl::SetVortexState(bool state) {
    // At most the vortex of the current scheme is active, and with state false none is.
    for (int i = 0; i < std::ssize(animator_vortex); ++i)
        animator_vortex[i]->object().SetActive(state && i == coloridx);
}

void C3CameraControl::PlayVortex(std::string_view state) {
    // An index outside the list throws here, so coloridx must have an animator.
    animator_vortex.at(coloridx)->Play(state);
}

void C3CameraControl::PlayBorderOpen() {
    animator_border->Play("border_open");
}

void C3CameraControl::PlayBorderClose() {
    // Closing starts from fully open, so a border that never opened would flash.
    if (animator_border->state() == "border_open") animator_border->Play("border_close");
}

void C3CameraControl::PlayCreateVortex(int num) {
    // A restart from the win screen comes without a flight.
    if (atSettlement_) FlyTo(*newpoint_gameangle, newtime_gameangle);

    NewCircleControl& level = NewCircleControl::instance();
    // Clears the last run first. Going from five rings to three would otherwise leave the sparks
    // of rings 4 and 5 lit.
    CloseCreateVortex();
    // The gold centre takes the entry just past the schemes, so the material list needs
    // kSchemeCount + 1 entries, while the renderer is still chosen by scheme.
    renderer_createvortex_clip.at(coloridx)->material =
        mat_createvortex_clip.at(level.CurIsGoldCenter() ? C3ColorControl::kSchemeCount : coloridx);
    // Grows by 2 with each ring: one ring gives 5, three rings give 9.
    particle_createcortex_circle.at(coloridx)->startSize = static_cast<float>(num * 2 + 3);
    obj_createvortex.at(coloridx)->SetActive(true);
    // Rings count from 1 and the list from 0, so ring 1 uses entry 0. Rings beyond the end of the
    // list get no sparks.
    for (int ring = 1; ring <= num && ring <= std::ssize(particle_createcircle); ++ring) {
        // The parent is turned to the ring's angles, which carries the sparks along with it.
        particle_createcircle[ring - 1]->object().parent()->SetEulerAngles(level.GetEulerAngles(ring));
        SetCreatecircleByIdx(ring - 1, level.GetCircleItemExisting(ring));
    }
}

void C3CameraControl::CloseCreateVortex() {
    for (const Ref<SceneObject>& vortex : obj_createvortex) vortex->SetActive(false);
    for (const Ref<ParticleSystem>& sparks : particle_createcircle) sparks->object().SetActive(false);
}

void C3CameraControl::SetCreatecircleByIdx(int idx, bool state) {
    if (idx >= 0 && idx < std::ssize(particle_createcircle)) particle_createcircle[idx]->object().SetActive(state);
}

// --- Colours

void C3CameraControl::OnUpdate() {
    if (!HomeIsOpen()) return;
    // One timer serves both phases, the hold at progress 1 and above and the fade below it. It
    // stands still while the home panel is closed, so the cycle resumes where it stopped.
    time_home_curchange += Clock::Delta();
    if (home_change_pregress >= 1) {
        // A wait of 0 ends the hold at once and is kept out of the division.
        home_waite_pregress = time_wait_change > 0 ? time_home_curchange / time_wait_change : 1;
        if (home_waite_pregress >= 1) RestHomeChangeProgress();
        return;
    }
    // With a fade of 10 seconds, 4 seconds on the timer give progress 0.4.
    home_change_pregress = time_home_curchange / time_home_allchange;
    UpdateHomeColor(curcoloridx, nextcoloridx, home_change_pregress);
    UpdateColor(curcoloridx, nextcoloridx, home_change_pregress);
    // The clip cannot be blended like the colours, so it changes over once the fade is past its
    // middle.
    PlayHomeClip(true, home_change_pregress <= 0.5f ? curcoloridx : nextcoloridx);
    // Lets the hold count from zero instead of from the length of the fade.
    if (home_change_pregress >= 1) time_home_curchange = 0;
}

void C3CameraControl::RestHomeChangeProgress() {
    time_home_curchange = home_change_pregress = home_waite_pregress = 0;
    // The scheme just faded in becomes the current one, and the next index wraps from kSchemeCount
    // - 1 to 0.
    curcoloridx = std::exchange(nextcoloridx, (nextcoloridx + 1) % C3ColorControl::kSchemeCount);
}

void C3CameraControl::PlayHomeClip(bool state, int idx) {
    // Stops all the others while playing one; with state false, or an idx outside the list,
    // nothing plays.
    for (int i = 0; i < std::ssize(eff_homeclip); ++i)
        state&& i == idx ? eff_homeclip[i]->Play() : eff_homeclip[i]->Stop();
}

void C3CameraControl::UpdateHomeColor(int oldidx, int toIdx, float progress) {
    C3ColorControl& colors = C3ColorControl::instance();
    // The glass tables hold the schemes from kFirstSchemeGlass on, so scheme 2 is entry
    // kFirstSchemeGlass + 2.
    const int from = oldidx + C3ColorControl::kFirstSchemeGlass;
    const int to = toIdx + C3ColorControl::kFirstSchemeGlass;
    for (const auto& material : mat_homemodel) colors.ChangeGlassMaterialColor(*material, from, to, progress);
    colors.ChangeGlassMaterialColor_HomeCenter(*mat_homecenter, from, to, progress);
}

void C3CameraControl::UpdateColor(int oldidx, int curidx, float progress) {
    C3ColorControl& colors = C3ColorControl::instance();
    colors.UpdateColor(oldidx, curidx, progress);
    colors.UpdateGridBG(oldidx, curidx, progress);
    colors.UpdateCreateGrid(oldidx, curidx, progress);
    // Read back after UpdateGridBG, so that a tint it has just painted on this material reaches
    // the animations too.
    TintUvAnimations(mat_gridbg->GetColor("_TintColor"));
    // Raised last, so listeners run after the painting above is done.
    eventUpdateColor(oldidx, curidx, progress);
}

void C3CameraControl::TintUvAnimations(Color color) {
    for (const Ref<UVAnimation>& animation : uvAnimation) animation->matDefaultColor = color;
}

Routine C3CameraControl::ChangeMaterialColor(std::shared_ptr<Material> /*material*/, std::string colorname, float time,
                                             Color endcolor) {
    const Color start = mat_gridbg->GetColor(colorname);
    // The first step is taken before any wait, so a time of 0 sets the end colour at once and
    // never divides by it. The last step sets endcolor itself, not a value close to it.
    for (float elapsed = Clock::Delta();; elapsed += Clock::Delta()) {
        const Color color = elapsed < time ? Lerp(start, endcolor, elapsed / time) : endcolor;
        mat_gridbg->SetColor(colorname, color);
        TintUvAnimations(color);
        if (elapsed >= time) break;
        co_await NextFrame();
    }
}

void C3CameraControl::SetQuality(QualityEnum state) {
    // Bloom is optional on the camera object, and it runs at HIGHT alone.
    if (Bloom* quality = object().Get<Bloom>()) quality->SetEnabled(state == QualityEnum::HIGHT);
    if (obj_gridbg) obj_gridbg->SetActive(false);

    // Looked up once and handed on, so the stage glass, the colour control and the level all get
    // the same shader.
    const std::shared_ptr<Shader> shader = C3ColorControl::GlassShaderFor(state);
    for (const auto& material : AllGlass) material->shader = shader;
    C3ColorControl::instance().UpdateColorQuality(state, shader);
    NewCircleControl::instance().UpdateQuality(shader);
}

}  // namespace gr
