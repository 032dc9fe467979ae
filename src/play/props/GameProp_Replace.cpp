/*
 * Replaces a ring for free or for gold, and sends a spark to it. Presses pass through
 * OnClickedUseProp, which settles the payment, while the cube's and the skill bar's events go
 * straight to UseProp and cost nothing here. UseProp starts the replacement on the level, and the
 * spark's arrival calls the level back to carry it on. Refresh runs on gold and game state changes
 * and after each use, so the two overlay objects follow the rings and the purse.
 */
#include "play/props/GameProp_Replace.h"

#include "data/ConstData.h"
#include "data/player/PlayerData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/reflect/Describe.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/Button.h"
#include "framework/helpers/MoveToTranform.h"
#include "play/NewCircleControl.h"
#include "play/props/GamePropCubeItem.h"
#include "play/props/GameProp_Break.h"
#include "play/rings/CircleItem.h"
#include "shell/guide/GuideManager.h"
#include "shell/panels/UIPanelManager.h"
#include "stage/camera/C3CameraControl.h"
#include "stage/launcher/C3PlayerControl.h"

namespace gr {
namespace {

// A stage point farther from the camera than this counts as a miss in PointBehindButton.
constexpr float kRayReach = 100;

}  // namespace

DESCRIBE(GameProp_Replace, Component, btn_replace, obj_replace, obj_null, animator_btn, movetime, OnClickedUseProp,
         UseProp);

void GameProp_Replace::OnEnable() {
    ListenWhileEnabled(PlayerData::eventUpdateGold, [this](int, bool) { Refresh(); });
    ListenWhileEnabled(NewCircleControl::eventUpdateGameState, [this](bool) { Refresh(); });
    ListenWhileEnabled(GamePropCubeItem::eventPropCubeReplace, [this](SceneObject& cube) { UseProp(&cube); });
    ListenWhileEnabled(GameProp_Break::eventUseProp, [this](SceneObject* from) { UseProp(from); });
    ListenWhileEnabled(C3PlayerControl::eventContinueObstacle,
                       [this](bool stuck) { animator_btn->Play(stuck ? "btn_tips" : "btn_idle"); });
    Refresh();
}

void GameProp_Replace::Refresh() {
    obj_replace->SetActive(!NewCircleControl::instance().GetCircleExisting().empty());
    obj_null->SetActive(PlayerData::instance().GetPlayerGold() < ConstData::PRICE_REPLACE());
}

void GameProp_Replace::OnClickedUseProp() {
    const NewCircleControl& level = NewCircleControl::instance();
    if (!level.IsGamePlay()) return;

    GuideManager::instance().Admit(PlayPress::Replace, [this, &level] {
        PlayerData& player = PlayerData::instance();
        // With no ring standing or a replace under way, neither a free prop nor gold is spent.
        if (!level.GetCircleExisting().empty() && !level.IsReplace()) {
            if (player.GetFreeProp() > 0) {
                UseProp(nullptr);
                player.SetFreeProp(-1);
            } else if (player.SetPlayerGold(-std::max(ConstData::PRICE_REPLACE(), 0), false)) {
                UseProp(nullptr);
            } else {
                UIPanelManager::instance().OpenPanel(PanelName::StorePanel);
            }
        }
        C3PlayerControl::instance().HitState(true);
    });
}

void GameProp_Replace::UseProp(Ref<SceneObject> fromobj) {
    NewCircleControl& level = NewCircleControl::instance();
    if (const auto rings = level.GetCircleExisting(); !rings.empty()) {
        CircleItem& ring = *rings[Random::Rules().Range(0, static_cast<int>(rings.size()))];
        level.ReplaceCircle(ring);

        SceneObject* made = Scene::Spawn("effect/effect_daoju_start", &ring.object());
        // A bare object stands in when the effect cannot be spawned, because the flight must still
        // end in ReplaceMoveCallBack for this ring.
        SceneObject& spark = made ? *made : Scene::Create("spark", &ring.object());
        spark.SetPosition(fromobj ? fromobj->position() : PointBehindButton());
        spark.GetOrAdd<MoveToTranform>().SetValue(
            *ring.GetFirstArcPos(), movetime,
            {&ring, [&ring] { NewCircleControl::instance().ReplaceMoveCallBack(ring); }});
    }
    Refresh();
}

// Goes from the button's place to a pixel through the 2D camera, then casts a ray from the 3D
// camera through that pixel. Only the "ignore" layer is tested, and on a miss the button's own
// position is returned.
Vec3 GameProp_Replace::PointBehindButton() const {
    const Vec3 button = btn_replace->object().position();
    const Vec2 pixel = UIPanelManager::instance().camera2d().WorldToScreen(button);
    const Camera& camera = C3CameraControl::instance().camera3d();
    const Vec3 eye = camera.object().position();
    const Vec3 direction = Normalized(camera.ScreenToWorld({pixel, 1}) - eye);
    const auto hit = Physics::Raycast(eye, direction, kRayReach, LayerMask::Only(LayerByName("ignore")));
    return hit ? hit->point : button;
}

}  // namespace gr
