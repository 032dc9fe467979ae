/*
 * Flies coins from places on the stage to the gold bar in two legs: out to a random point, then on
 * to the bar. The SetValue overloads turn their input into a list of points, and Burst gives a
 * coin to each, reusing clip_items before it makes more. Enabling the object starts the timer that
 * hands it back to the pool, so a SetValue call belongs right after Take.
 */
#include "play/gold/GameGoldBreakEff.h"

#include "engine/core/Random.h"
#include "engine/core/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "framework/SoundManager.h"
#include "framework/time/UTimer.h"
#include "play/gold/GameGoldPanel.h"
#include "shell/CommonFunc.h"
#include "shell/feedback/GoldFlyPanel.h"
#include "shell/panels/UIPanelManager.h"
#include "stage/camera/C3CameraControl.h"
#include "stage/mesh/C3SegmentPool.h"

namespace gr {
namespace {

constexpr int kCoinTemplates = 9;

}  // namespace

DESCRIBE(GameGoldBreakEff, Component, sound_fly_gold_end, offset_minX, offset_maxX, offset_minY, offset_maxY,
         time_fly_1, time_fly_2);

GameGoldBreakEff& GameGoldBreakEff::Take() {
    SceneObject& effect = C3SegmentPool::instance().GetGoldEffectObject();
    CommonFunc::ResetParent(effect, &UIPanelManager::instance().PanelParent());
    effect.SetActive(true);
    return *effect.Get<GameGoldBreakEff>();
}

void GameGoldBreakEff::OnEnable() {
    // The random offset in SetEffValue never lengthens a leg, so the two full times cover the
    // slowest coin: 0.4 + 0.4 = 0.8 seconds by default.
    UTimer::AddTimer(time_fly_1 + time_fly_2, {this, [this] { C3SegmentPool::instance().BackGoldEffect(object()); }});
}

void GameGoldBreakEff::SetValue(std::span<const Ref<SceneObject>> startPos) {
    std::vector<Vec3> points;
    for (const Ref<SceneObject>& start : startPos) points.push_back(start->position());
    Burst(points, false);
}

void GameGoldBreakEff::SetValue(const SceneObject& startPos, int num, bool iscenter) {
    // A negative count has to become 0 here, as the vector would take it for a huge size.
    Burst(std::vector(std::max(num, 0), startPos.position()), iscenter);
    StartRoutine(PlayGoldCenterBreak());
}

void GameGoldBreakEff::SetValue(std::span<const Ref<SceneObject>> startPos, int num, int segment) {
    if (startPos.empty() || segment <= 0) return Burst({}, false);
    // With num 10 and segment 4, a side gets 10 / 4 + 2 = 4 coins, so four sides show 16.
    const int perSide = num / segment + 2;
    // Kept before the loop moves the corners: the side that closes the polygon must end where the
    // first corner stood.
    const Vec3 firstCorner = startPos.front()->position();
    std::vector<Vec3> points;
    for (size_t side = 0; side < std::min<size_t>(segment, startPos.size()); ++side) {
        const Vec3 from = startPos[side]->position();
        const Vec3 to = side + 1 < startPos.size() ? startPos[side + 1]->position() : firstCorner;
        for (int i = 0; i < perSide; ++i) {
            // Dividing by perSide leaves out the far corner, which begins the next side: 4 coins
            // stand at 0, 0.25, 0.5 and 0.75 of the way.
            points.push_back(Lerp(from, to, static_cast<float>(i) / perSide));
            startPos[side]->SetPosition(points.back());
        }
    }
    Burst(points, false);
}

void GameGoldBreakEff::Burst(std::span<const Vec3> points, bool iscenter) {
    // Flights of an earlier burst end first, or they would go on moving pieces that are handed out
    // again below.
    for (const Ref<SceneObject>& piece : clip_items) {
        tween::Kill(*piece);
        piece->SetActive(false);
    }
    if (!GameGoldPanel::GoldBarTrans) return;

    const auto local = [this](Vec3 uiPoint) { return Vec3(Vec2(object().ToLocal(uiPoint)), 0); };
    const Camera& stageCamera = C3CameraControl::instance().camera3d();
    const Camera& uiCamera = UIPanelManager::instance().camera2d();
    const Vec3 targetPos = local(GameGoldPanel::GoldBarTrans->position());
    size_t used = 0;
    for (const Vec3& point : points) {
        // With 3 pieces and 5 points, 2 new pieces are made. A failed load skips this point alone,
        // and the next point tries again.
        if (used == clip_items.size() && !CreateClipItem()) continue;
        SetEffValue(*clip_items[used++], local(uiCamera.ScreenToWorld(stageCamera.WorldToScreen(point))), targetPos,
                    iscenter);
    }
}

bool GameGoldBreakEff::CreateClipItem() {
    RandomStream& random = Random::Looks();
    const int number = random.Range(1, kCoinTemplates + 1);
    const auto coin = Resources::Load<Template>(fmt::format("Prefab/clip_{}", number));
    if (!coin) {
        Log::Info("缺少clip_{}", number);
        return false;
    }
    SceneObject& piece = CommonFunc::CreateObject(&object(), coin->root());
    piece.SetLocalScale(Vec3(random.Range(15, 30)));
    if (!piece.children().empty())
        piece.children().front()->SetLocalEulerAngles(Vec3{0, random.Range(0, 360), random.Range(0, 360)});
    clip_items.emplace_back(piece);
    return true;
}

void GameGoldBreakEff::SetEffValue(SceneObject& piece, Vec3 start, Vec3 targetPos, bool iscenter) {
    RandomStream& random = Random::Looks();
    // Both legs share the offset, so a leg of 0.4 seconds takes 0.1 to 0.4. The leg times must
    // stay above 0.3 to keep every flight longer than zero.
    const float timeOffset = random.Range(-0.3f, 0.0f);
    const Vec3 scatter =
        start + Vec3{random.Range(offset_minX, offset_maxX), random.Range(offset_minY, offset_maxY), 0};
    // From (0, 0) to a scatter point at (200, 100), the path bends through y = 50 and an x between
    // 70 and 130.
    const Vec3 middle = (start + scatter) / 2.0f - Vec3(random.Range(-30, 30), 0, 0);

    const auto land = [this, &piece, iscenter] {
        if (!iscenter) SoundManager::PlayOnce(sound_fly_gold_end);
        piece.SetActive(false);
        // Asked again because the bar may have gone while the coin was in the air.
        if (GameGoldPanel::GoldBarTrans) GoldFlyPanel::Hop(*GameGoldPanel::GoldBarTrans);
    };
    const auto turnToBar = [this, &piece, targetPos, timeOffset, land] {
        tween::FollowLocalPath(piece, {targetPos}, time_fly_2 + timeOffset, PathKind::CatmullRom)
            .Ease(Ease::InSine)
            .OnComplete(this, land);
        eventUpdateGold();
    };
    piece.SetLocalPosition(start);
    piece.SetActive(true);
    tween::FollowLocalPath(piece, {middle, scatter}, time_fly_1 + timeOffset, PathKind::CatmullRom)
        .Ease(Ease::OutSine)
        .OnComplete(this, turnToBar);
}

Routine GameGoldBreakEff::PlayGoldCenterBreak() {
    constexpr int kChimes = 3;
    constexpr float kInterval = 0.1f;
    // By default the chimes sound 0.5, 0.6 and 0.7 seconds after the start, and the routine ends
    // at 0.8 with the effect.
    co_await Seconds(time_fly_1 + time_fly_2 - kChimes * kInterval);
    for (int i = 0; i < kChimes; ++i) {
        SoundManager::PlayOnce(sound_fly_gold_end);
        co_await Seconds(kInterval);
    }
}

}  // namespace gr
