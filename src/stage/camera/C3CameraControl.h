#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "framework/singleton/SingletonMono.h"
#include "shell/settings/GameQuality.h"

namespace gr {

class Animator;
class Camera;
class ParticleSystem;
class Renderer;
class Tween;
class UVAnimation;

/// The states of a stage grid: at rest, collapsing, recovering, settling, rippling.
BOOST_DEFINE_ENUM_CLASS(EGridAnimation, idle, taxian, huifu, toidle, bodong)

/// The director, on the 3D camera. It flies between fixed points and sets the level up on arrival, cycles the colour
/// schemes on the home screen, plays the scenery around a level, and applies the graphics quality. Times are seconds.
class C3CameraControl : public SingletonMono<C3CameraControl> {
public:
    /// The scheme that fades out, the one that fades in, and the progress.
    static inline Event<int, int, float> eventUpdateColor;

    Ref<SceneObject> trans_homepoint;
    Ref<SceneObject> newpoint_gameenter, newpoint_gamecenter, newpoint_gameangle;
    Ref<SceneObject> newpoint_gamenext, newpoint_gamesettlement;
    float time_tohome = 0.5f;
    float newtime_gamecenter = 1, newtime_gameangle = 1, newtime_gamenext = 0, newtime_gamesettlement = 0;
    Ref<SceneObject> obj_togame;
    std::vector<Ref<ParticleSystem>> particle_gameenter;

    Ref<Animator> animator_home;
    Ref<SceneObject> obj_homeModel;
    std::vector<std::shared_ptr<Material>> mat_homemodel;
    std::shared_ptr<Material> mat_homecenter;
    /// By scheme on the home screen, by centre model before a level.
    std::vector<Ref<ParticleSystem>> eff_homeclip;
    float time_home_allchange = 10, time_wait_change = 0, time_home_curchange = 0;
    /// At 1 and above the cycle holds its colour.
    float home_change_pregress = 0;
    float home_waite_pregress = 0;
    int curcoloridx = 0, nextcoloridx = 0;
    /// The scheme of the level.
    int coloridx = 0;

    // By scheme. The clip materials have one more, for a gold centre.
    std::vector<Ref<SceneObject>> obj_createvortex;
    std::vector<std::shared_ptr<Material>> mat_createvortex_clip;
    std::vector<Ref<Renderer>> renderer_createvortex_clip;
    std::vector<Ref<ParticleSystem>> particle_createcortex_circle;
    std::vector<Ref<Animator>> animator_vortex;
    /// By ring, from ring 1.
    std::vector<Ref<ParticleSystem>> particle_createcircle;
    Ref<Animator> animator_border;
    EGridAnimation cur_gridstate = EGridAnimation::idle;

    Ref<SceneObject> obj_gridbg;
    std::shared_ptr<Material> mat_gridbg;
    std::vector<Ref<UVAnimation>> uvAnimation;
    std::vector<std::shared_ptr<Material>> AllGlass;

    Camera& camera3d();

    /// True from MoveToGame or MoveToNextPoint until the level is set up. Both are ignored meanwhile.
    bool IsFlying() const { return flying_; }
    void MoveToGame(int level);
    void MoveToNextPoint();
    void MoveToSettlement();
    void MoveToHome();
    void EditorMoveGame();
    void SetMoveEffect(bool state, int level);

    // The grid may be missing.
    void PlayGameStart(Ref<Animator> animator_gridding, int num);
    void PlayBodong(Ref<Animator> animator_gridding) { PlayGrid(animator_gridding, EGridAnimation::bodong); }
    void PlayGameEnd(Ref<Animator> animator_gridding) { PlayGrid(animator_gridding, EGridAnimation::huifu); }
    void PlayIdel(Ref<Animator> animator_gridding) { PlayGrid(animator_gridding, EGridAnimation::idle); }
    /// Only from the collapse.
    void PlayToIdle(Ref<Animator> animator_gridding);

    void SetVortexState(bool state);
    void PlayVortexIdel() { PlayVortex("xingyun_idle"); }
    void PlayVortexExpedite() { PlayVortex("xingyun_speed"); }
    void PlayVortexClose() { PlayVortex("xingyun_close"); }
    void PlayBorderOpen();
    void PlayBorderClose();
    /// Starts the effect whose clip opens the `num` rings of a first small level and switches play on.
    void PlayCreateVortex(int num);
    void CloseCreateVortex();
    void SetCreatecircleByIdx(int idx, bool state);

    void SetHomeModelState(bool state) { obj_homeModel->SetActive(state); }
    void PlayHomeClip(bool state, int idx);
    void UpdateHomeColor(int oldidx, int toIdx, float progress);
    void UpdateColor(int oldidx, int curidx, float progress);
    /// Ends the hold and starts the fade to the next scheme.
    void RestHomeChangeProgress();
    /// Fades the named colour of the grid background.
    Routine ChangeMaterialColor(std::shared_ptr<Material> material, std::string colorname, float time, Color endcolor);

    void SetQuality(QualityEnum state);

private:
    void OnEnable() override;
    void OnUpdate() override;

    void EnterGame(int level);
    void MoveToGamePoint(float time);
    void MoveToGameAngle();
    /// Returns the tween of the position.
    Tween FlyTo(const SceneObject& point, float time);
    void UpdateParticleMeshType(int biglevelid);
    void PlayGrid(Ref<Animator> grid, EGridAnimation state);
    void PlayVortex(std::string_view state);
    void TintUvAnimations(Color color);

    Ref<Camera> _camera3d;
    bool flying_ = false;
    bool atSettlement_ = false;
};

}  // namespace gr
