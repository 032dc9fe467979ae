/*
 * Flies coins along curves from a reward to the gold counter. Opening the panel with a full
 * argument list takes coins from a pool, or clones the template when the pool is empty, and a
 * routine launches them one after another. A coin that lands is hidden, returns to the pool and
 * asks the counter's bar to hop. The hop flag is static, so hops asked for elsewhere share it.
 */
#include "shell/feedback/GoldFlyPanel.h"

#include "engine/core/Random.h"
#include "engine/core/reflect/Describe.h"
#include "engine/core/reflect/MoreValueTypes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/SoundManager.h"
#include "play/gold/GameGoldPanel.h"
#include "shell/CommonFunc.h"
#include "shell/feedback/SpriteControl.h"

namespace gr {

DESCRIBE(GoldFlyAtt, void, flyTimer, flyInterval, easeType, jump_time, jump_power, minX, maxX, minY, maxY);
DESCRIBE(GoldFlyPanel, BasePanel, sound_fly_gold_start, sound_fly_gold_end, Gobj_GoldIcon, canjump,
         GetAnimationTimeForGoldCount, _GoldFlyAtt, CacheFlyGolds);

void GoldFlyPanel::OnOpenPanel(const PanelArgs& obj) {
    const std::optional<int> count = obj.Get<int>(0);
    const auto* from = obj.GetObject<SceneObject>(1);
    auto* bar = obj.GetObject<SceneObject>(2);
    const auto* icon = obj.GetObject<SceneObject>(3);
    // The list needs five entries although the fifth is not read here; if one of the first four is
    // missing, nothing flies.
    if (obj.size() >= 5 && count && from && bar && icon) ShowFlyGoldAnimation(*count, *from, *bar, *icon);
}

void GoldFlyPanel::ShowFlyGoldAnimation(int count, const SceneObject& originalTrans, SceneObject& goldBarTrans,
                                        const SceneObject& goldIcon) {
    // A newer flight replaces the target, so coins still in the air then make the new bar hop.
    _goldTarget = goldBarTrans;
    SoundManager::PlayOnce(sound_fly_gold_start);
    eventGoldUpdateNum();

    // 99 gold sends 5 coins and 100 sends 10. They all leave the pool here, before the first one
    // starts, so an overlapping flight cannot take the same coin.
    std::vector<Ref<Image>> coins(count < 100 ? 5 : 10);
    for (Ref<Image>& coin : coins) coin = TakeCoin();
    // Measured once in the panel's own space, because the coins move by local position; they do
    // not follow an icon that moves later.
    const auto placeOf = [this](const SceneObject& each) { return Vec3(Vec2(object().ToLocal(each.position())), 0); };
    StartRoutine(FlyGoldAnimation(std::move(coins), placeOf(originalTrans), placeOf(goldIcon)));
}

Image& GoldFlyPanel::TakeCoin() {
    if (CacheFlyGolds.empty()) {
        SceneObject& made = CommonFunc::CreateObject(&object(), *Gobj_GoldIcon);
        made.SetActive(false);
        return *made.Get<Image>();
    }
    Image& coin = *CacheFlyGolds.front();
    CacheFlyGolds.pop_front();
    return coin;
}

Routine GoldFlyPanel::FlyGoldAnimation(std::vector<Ref<Image>> list, Vec3 originalPos, Vec3 toPos) {
    constexpr std::string_view kIcon = "icon_2";
    for (const Ref<Image>& coin : list) {
        coin->object().SetLocalScale(Vec3(1));
        if (!coin->sprite || coin->sprite->name() != kIcon) {
            coin->sprite = SpriteControl::instance().GetIconByName(kIcon);
            coin->SetNativeSize();
        }
        FlySingleTrans(*coin, originalPos, toPos);
        co_await Seconds(_GoldFlyAtt.flyInterval);
    }
}

void GoldFlyPanel::FlySingleTrans(Image& coin, Vec3 oripos, Vec3 toPos) {
    const GoldFlyAtt& fly = _GoldFlyAtt;
    SceneObject& item = coin.object();
    item.SetSiblingIndex(0);
    item.SetLocalPosition(oripos);
    item.SetActive(true);
    // A start at (100, 50) puts the middle point between -100 and 300 in x, and between -50 and 50
    // in y.
    const Vec3 spread{Random::Looks().Range(fly.minX, fly.maxX), Random::Looks().Range(fly.minY, fly.maxY), 0};
    tween::FollowLocalPath(item, {oripos + spread, toPos}, fly.flyTimer, PathKind::CatmullRom)
        .Ease(fly.easeType)
        .OnComplete(this, [this, &coin] { Land(coin); });
}

void GoldFlyPanel::Land(Image& coin) {
    SoundManager::PlayOnce(sound_fly_gold_end);
    if (_goldTarget) Hop(*_goldTarget);
    coin.object().SetActive(false);
    CacheFlyGolds.emplace_back(coin);
}

void GoldFlyPanel::Hop(SceneObject& bar) {
    // Tests and claims the flag in one step.
    if (!std::exchange(canjump, false)) return;
    const Vec3 rest = &bar == GameGoldPanel::GoldBarTrans.get() ? GameGoldPanel::ResetTransBar() : bar.localPosition();
    tween::LocalJump(bar, rest, _GoldFlyAtt.jump_power, 1, _GoldFlyAtt.jump_time).OnComplete([] {
        GameGoldPanel::ResetTransBar();
        canjump = true;
    });
}

}  // namespace gr
