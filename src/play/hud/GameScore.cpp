/*
 * Adds up the points of a big level and, after a win, turns the balls left over into more. During
 * play, events from the rings, the centre and hit words all end in AddScore, which refreshes the
 * labels, the bar and the star effects. After a win, BulletToScore clears the stage for the
 * routine ShowBulletToScore, which flies the icons, sets the exact final score and reveals stars
 * and buttons. ClearData must run after NewGamePanel has set curBigLevel, because it looks the
 * level up by it.
 */
#include "play/hud/GameScore.h"

#include "data/ConstData.h"
#include "data/player/PlayerData.h"
#include "data/tables/ConfigControl.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "engine/core/reflect/Describe.h"
#include "engine/core/reflect/MoreValueTypes.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "play/NewCircleControl.h"
#include "play/ScoreRules.h"
#include "play/hud/GameMaxScore.h"
#include "play/hud/NewGamePanel.h"
#include "play/hud/StarItem.h"
#include "play/rings/ArcItem.h"
#include "play/rings/CenterItem.h"
#include "shell/CommonFunc.h"
#include "stage/launcher/C3PlayerControl.h"

namespace gr {
namespace {

// FlyIcon indexes bullet_items without a check, so OnStart must have filled the list up to this
// count.
constexpr int kMostIcons = 10;
constexpr float kButtonScale = 1.2f;

}  // namespace

DESCRIBE(GameScore, Component, curscore, text_score, text_maxscore, slider_score, val_onestar, val_twostar, eff_star,
         g_maxScore, starItem, btns, ani_buttleFly, text_targetScore, ritem, offset_minX, offset_maxX, offset_minY,
         offset_maxY, time_star, time_waitChange, time_fly, flyInterval, ClearData, BulletScore, BulletToScore,
         bullet_items, UpdateScore, curlevelval);

void GameScore::OnStart() {
    while (std::ssize(bullet_items) < kMostIcons) bullet_items.emplace_back(ritem->Clone(&object()));
}

void GameScore::OnEnable() {
    ListenWhileEnabled(ArcItem::eventBreakGlass, &GameScore::AddBreakScore);
    ListenWhileEnabled(CenterItem::eventBreakCenter, &GameScore::AddBreakScore);
    ListenWhileEnabled(NewCircleControl::eventContinueHit,
                       [this](HitType word) { AddScore(CommonFunc::GetHitScoreByHitType(word)); });
}

void GameScore::ClearData() {
    StopAllRoutines();
    HideIcons();
    curscore = 0;
    // Null for an unknown level; UpdateScore then empties the bar and Stars gives 0.
    curlevelval = ConfigControl::instance().NewLevelConf().GetValueById(NewGamePanel::curBigLevel);
    // UpdateScore leaves the effects untouched at a low score, so those of the last level have to
    // be put out here.
    for (const Ref<SceneObject>& effect : eff_star) effect->SetActive(false);
    UpdateScore();
}

int GameScore::BulletScore() const {
    return BallPoints(C3PlayerControl::instance().GetBallNum(), ConstData::SCORE_BULLET());
}

int GameScore::FinalScore() const {
    return gr::FinalScore(curscore, C3PlayerControl::instance().GetBallNum(), ConstData::SCORE_BULLET());
}

void GameScore::AddBreakScore(int curidx, int num) {
    // Widened before the multiplication, which could overflow an int; AddScore then limits the sum
    // to what curscore can hold.
    AddScore(int64_t{num} * ConfigControl::instance().ScoreConf().OfRing(curidx).score);
}

void GameScore::AddScore(int64_t points) {
    curscore = Saturated(curscore + points);
    UpdateScore();
}

void GameScore::UpdateScore() {
    for (const Ref<Text>& label : text_score) label->SetNumber(curscore);
    for (const Ref<Text>& label : text_maxscore) label->SetNumber(std::max(StoredBest(), 0));
    if (!curlevelval) return slider_score->SetValue(0);

    const NewLevelValue& level = *curlevelval;
    level.GetAllScore();
    slider_score->SetValue(StarBarFill(curscore, {level.one_star_score, level.two_star_score, level.three_star_score},
                                       val_onestar, val_twostar));
    if (curscore <= std::max(level.one_star_score, 0)) return;
    // Just the effect for the present count is lit: with two stars the second one is on and the
    // first is off.
    for (int stars = 1; const Ref<SceneObject>& effect : eff_star) effect->SetActive(stars++ == Stars());
}

int GameScore::Stars() const {
    return curlevelval ? CommonFunc::GetStarNum(true, curscore, *curlevelval) : 0;
}

int GameScore::StoredBest() const {
    return PlayerData::instance().GetLevelState(NewGamePanel::curBigLevel).maxscore;
}

// --- The win screen

void GameScore::BulletToScore(int oldMaxScore) {
    StopAllRoutines();
    HideIcons();
    // The balls left come forward only after the stars already earned, also when an earlier count left them shown.
    ani_buttleFly->object().SetActive(false);
    starItem->SetValue(0, 0);
    // The buttons stay at scale 0 until the count has ended.
    for (const Ref<SceneObject>& button : btns) button->SetLocalScale(Vec3(0));
    g_maxScore->SetValue(oldMaxScore);
    g_maxScore->object().SetActive(oldMaxScore > 0);
    StartRoutine(ShowBulletToScore());
}

Routine GameScore::ShowBulletToScore() {
    C3PlayerControl& launcher = C3PlayerControl::instance();
    const int earned = Stars();
    starItem->SetValue(earned, time_star);
    co_await Seconds(time_star * static_cast<float>(earned) / 3);

    // The balls come forward once the stars already earned have shown.
    const int balls = launcher.GetBallNum();
    // Read before the icons take balls from the launcher and add points, as both would change the
    // result.
    const int endScore = FinalScore();
    ani_buttleFly->object().SetActive(balls > 0);
    co_await Seconds(time_waitChange);

    if (balls > 0) {
        ani_buttleFly->Play("bullet_fly_donghua");
        const int icons = std::min(balls, kMostIcons);
        for (int i = 0; i < icons; ++i) {
            // With 23 balls, ten icons fly: eight carry 2 and, once the stock is no longer above
            // the index, two carry 1. That makes 18, and the 5 others are settled by the exact
            // score below.
            const int load = launcher.GetBallNum() > i ? balls / icons : 1;
            launcher.UpdateBulletNum(-load);
            FlyIcon(i, load);
            co_await Seconds(flyInterval);
        }
        // The last icon left flyInterval ago, so this wait gives it time to land.
        co_await Seconds(time_fly);
    }

    // Exact, whatever the icons carried.
    HideIcons();
    // Set after HideIcons has stopped the flights, so that no late landing adds points on top.
    curscore = endScore;
    UpdateScore();
    // The balls are now part of curscore; left in stock, FinalScore would count them twice.
    launcher.ClearBallNum();

    starItem->AddShowStar(earned, Stars(), time_star);
    SoundManager::PlayOnce("win");
    for (const Ref<SceneObject>& button : btns)
        tween::LocalScale(*button, Vec3(kButtonScale), 0.2f).Ease(Ease::OutBack);
    // A bonus level's score is never stored.
    g_maxScore->SetValue(std::max(StoredBest(), curscore));
    g_maxScore->object().SetActive(true);

    // Going from 1 star to 3 with time_star 2 waits 2 * 2 / 3 + 0.5, about 1.8 seconds, before the
    // advert.
    co_await Seconds(time_star * static_cast<float>(Stars() - earned) / 3 + 0.5f);
    NewGamePanel::ShowEndAd();
}

void GameScore::FlyIcon(int index, int load) {
    SceneObject& icon = *bullet_items[index];

    // The icons are children of this object, so both ends of the path are put into its local
    // space.
    const Vec3 start = object().ToLocal(ani_buttleFly->object().position());
    const Vec3 target = object().ToLocal(text_targetScore->object().position());
    const Vec3 bend{Random::Looks().Range(offset_minX, offset_maxX), Random::Looks().Range(offset_minY, offset_maxY),
                    0};
    icon.SetLocalPosition(start);
    icon.SetActive(true);
    tween::FollowLocalPath(icon, {start + bend, target}, time_fly, PathKind::CatmullRom)
        .Ease(Ease::InOutSine)
        .OnComplete(this, [this, &icon, load] {
            icon.SetActive(false);
            AddScore(int64_t{load} * ConstData::SCORE_BULLET());
            SceneObject& total = text_targetScore->object();
            // Icons can land during a jump. A second jump begun in mid-air would take the lifted
            // position for the resting place, and the label would drift.
            if (!jump_) jump_ = tween::LocalJump(total, total.localPosition(), 5, 1, 0.1f);
        });
}

void GameScore::HideIcons() {
    for (const Ref<SceneObject>& icon : bullet_items) {
        tween::Kill(*icon);
        icon->SetActive(false);
    }
}

}  // namespace gr
