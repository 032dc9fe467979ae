/*
 * Drives one reusable floating text with tweens. Enabling it resets what the last use changed and
 * starts the fade, and the climb if it rises; MoveToTarget adds a flight instead for tips that
 * don't. Hiding ends either movement.
 */
#include "play/hud/tips/GameTipsItem.h"

#include "engine/core/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gr {
namespace {

constexpr float kRise = 100;
constexpr float kGrowTime = 0.5f;

}  // namespace

DESCRIBE(GameTipsItem, Component, text_value, img_coin, rtran_move, movetime, colortime, NomalAnimator);

void GameTipsItem::SetValue(std::string word, std::shared_ptr<Sprite> spr) {
    if (text_value) text_value->text = std::move(word);
    if (!img_coin || !spr) return;
    img_coin->sprite = std::move(spr);
    img_coin->SetNativeSize();
}

// The target's position is read once, at the start.
void GameTipsItem::MoveToTarget(const SceneObject& target, float time) {
    object().SetLocalScale(Vec3(0));
    tween::LocalScale(object(), Vec3(1), kGrowTime).Ease(Ease::Linear);
    tween::Move(object(), target.position(), time).Ease(Ease::Linear).OnComplete(this, &GameTipsItem::Hide);
}

void GameTipsItem::OnWake() {
    for (Graphic* graphic : object().GetAllInChildren<Graphic>(Search::All)) graphics_.emplace_back(graphic);
}

void GameTipsItem::OnEnable() {
    if (NomalAnimator) {
        // The last climb left it at the top.
        rtran_move->SetLocalPosition(Vec3(0));
        tween::LocalMove(*rtran_move, {0, kRise, 0}, movetime).Ease(Ease::Linear).OnComplete(this, &GameTipsItem::Hide);
    }
    for (const Ref<Graphic>& graphic : graphics_) {
        graphic->color = kWhite;
        // With the defaults of 2 and 1 the text stays opaque for one second and fades during the
        // next, so it is gone just as the climb ends.
        tween::Fade(*graphic, 0, colortime).Delay(movetime - colortime);
    }
}

// A tween left running could fade or hide the tip in its next use.
void GameTipsItem::OnDisable() {
    tween::Kill(object());
    if (rtran_move) tween::Kill(*rtran_move);
    for (const Ref<Graphic>& graphic : graphics_) tween::Kill(*graphic);
}

}  // namespace gr
