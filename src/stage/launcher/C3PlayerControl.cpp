/*
 * Cycles balls between two lists: FireBall moves the front of FireBalls into usedballs, and
 * TakeBack returns a ball to the end of FireBalls. The front one is the ball shown on the
 * launcher. CurBallNum is the player's stock and is separate from the number of ball objects. The
 * game ends when the stock is used up and usedballs is empty, so a ball has to be taken back
 * before the check that may end it.
 */
#include "stage/launcher/C3PlayerControl.h"

#include "data/achievements/AchieveManager.h"
#include "data/player/PlayerData.h"
#include "data/tables/ConfigControl.h"
#include "engine/core/Clock.h"
#include "engine/core/Saturate.h"
#include "engine/core/reflect/Describe.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"
#include "engine/tween/Tween.h"
#include "monetization/sdk/SdkParams.h"
#include "play/NewCircleControl.h"
#include "play/props/GameProp_Break.h"
#include "shell/CommonFunc.h"
#include "shell/panels/UIPanelManager.h"

namespace gr {
namespace {

// Made at the start; GetFirstBall adds another whenever the list is empty.
constexpr int kBallsInAdvance = 10;
constexpr int kPropEffect = 3;
constexpr int kLongObstacleRun = 3;

// Seconds.
constexpr float kReturnTime = 0.3f;
constexpr float kDrawInTime = 0.1f;
constexpr float kSlideTime = 0.5f;

}  // namespace

DESCRIBE(C3PlayerControl, Component, speedRate, ballitem, obj_palyerRound, trans_home, trans_center, speed,
         ball_enterPos, ball_startPos, time_move, time_leave, player_in, player_out, FireBalls, usedballs, curPropType,
         ballskin, CurBallNum, breakCount, continueObstacle, FireBall, ClearAllUsedBall, ResetAllBallState, SetPropType,
         SetNomalBallSpeed, GetNomalBllSpeed, GetBallNum, UpdateBulletNum, ExamStock, ClearBallNum, GetBreakGlass,
         SetBreakGlass, ClearBreakGlass, HitState, EffectLv, SetRedBall, CloseBallShow, PlayIn, PlayOut, speed_round,
         isRound, trans_target, trans_other, parent_preview, centerball, InitData, SetBallColor, bulletState,
         UpdatePreview, ResetBallRound, MoveRoundBall, MoveRoundBallToOther, MoveRoundBallAlong);

void C3PlayerControl::OnEnable() {
    ListenWhileEnabled(PlayerData::eventUpdateSkinSpend, [this] { SetBallColor(SelectedSkin()); });
}

void C3PlayerControl::OnStart() {
    while (ballitem && std::ssize(FireBalls) < kBallsInAdvance) AddBall();
}

void C3PlayerControl::InitData(const BulletSkinValue& skinval, int ballnum) {
    // A red ball that the last level left unfired is a plain ball now; play asks the SDK again when it starts.
    redball_ = nullptr;
    // Comes after redball_ is cleared, so that Dress gives every ball the plain skin.
    SetBallColor(skinval);
    SetStock(ballnum);
    // Ends a run of obstacles carried over from before, and tells listeners if it was a long one.
    HitState(true);
}

// --- The balls

C3Ball& C3PlayerControl::AddBall() {
    SceneObject& copy = CommonFunc::CreateObject(ballitem->parent(), *ballitem);
    copy.SetActive(false);
    C3Ball& ball = *FireBalls.emplace_back(copy.Get<C3Ball>());
    ball.BallRigidBody().kinematic = true;
    return ball;
}

C3Ball& C3PlayerControl::GetFirstBall() {
    // A ball made this late has missed SetBallColor, so it is dressed here.
    if (FireBalls.empty()) Dress(AddBall());
    // A move still running would otherwise pull against the next move or the shot.
    tween::Kill(FireBalls.front()->object());
    return *FireBalls.front();
}

void C3PlayerControl::ShowFirstBall(bool needback) {
    if (!UIPanelManager::instance().PanelIsOpen(PanelName::NewGamePanel)) return;
    C3Ball& ball = GetFirstBall();
    ball.SetEffectState(true, true, EffectLv());
    ball.PlayBoom(false);

    SceneObject& body = ball.object();
    const auto rise = [this, &body] { tween::LocalMove(body, ball_startPos, time_move); };
    // A ball already on show first moves back to ball_enterPos and then rises; a fresh one is
    // placed there at once.
    if (needback) {
        tween::LocalMove(body, ball_enterPos, time_leave).OnComplete(this, rise);
    } else {
        body.SetLocalPosition(ball_enterPos);
        rise();
    }
    body.SetActive(true);
}

void C3PlayerControl::FireBall() {
    // Shots with these two props use no stock and do not count towards the achievement.
    if (curPropType != PropBreakType::Cricle && curPropType != PropBreakType::Continuous) {
        if (CurBallNum <= 0) return;
        SetStock(CurBallNum - 1);
        AchieveManager::instance().TriggerEnter(AchievementType::BulletNum);
    }

    // The ball changes lists before ShowFirstBall runs below, which would otherwise put the fired
    // ball back on the launcher.
    C3Ball& ball = *usedballs.emplace_back(GetFirstBall());
    FireBalls.erase(FireBalls.begin());
    ball.object().SetLocalScale(Vec3(1));

    const Vec3 toCenter = NewCircleControl::instance().trans_centerparent->position() - object().position();
    // Released before the velocity is set, since a kinematic body is not driven by it.
    ball.BallRigidBody().kinematic = false;
    // speedRate is a percentage on top of the base speed: 100 doubles it.
    ball.BallRigidBody().velocity = Normalized(toCenter) * speed * (1 + speedRate / 100);
    // The prop passes to this ball and is used up, so the next shot is plain unless another is
    // set.
    ball.balltype = std::exchange(curPropType, PropBreakType::None);
    ball.SetEffectState(false, true, ball.balltype == PropBreakType::None ? EffectLv() : kPropEffect);
    ball.PlayBoom(false);
    // DrawIntoCenter leaves a ball as a trigger, and this one may have been through it.
    ball.IsTrigger(false);
    ball.object().SetActive(true);
    ShowFirstBall(false);
}

void C3PlayerControl::CloseBall(C3Ball& ball, const SceneObject& obj) {
    if (obj.name.find("centeritem") != std::string::npos) return DrawIntoCenter(ball);
    StartRoutine(ContinueGame(ball));
    // Announces the count, but cannot end the game yet, as the ball is still in usedballs. The
    // routine repeats the call after taking it back.
    UpdateBulletNum(0);
}

Routine C3PlayerControl::ContinueGame(Ref<C3Ball> ball) {
    ball->SetEffectState(true, false, 0);
    co_await Seconds(kReturnTime);
    // ClearAllUsedBall may have returned the ball during the wait; a second TakeBack would list it
    // twice in FireBalls.
    if (std::ranges::count(usedballs, ball)) TakeBack(*ball);
    UpdateBulletNum(0);
}

void C3PlayerControl::DrawIntoCenter(C3Ball& ball) {
    // Keeps ClearAllUsedBall from taking the ball back while the tweens still move it.
    centerball = ball;
    ball.IsTrigger(true);
    ball.BallRigidBody().velocity = Vec3(0);
    SceneObject& body = ball.object();
    tween::Move(body, trans_center->position(), kDrawInTime);
    // The delay equals the move's time, so the ball arrives in 0.1 s and shrinks in the next 0.1
    // s. centerball is cleared first, so that the reset takes this ball back as well.
    tween::LocalScale(body, Vec3(0), kDrawInTime).Delay(kDrawInTime).OnComplete(this, [this, &body] {
        centerball = nullptr;
        ResetAllBallState(IsRoundBall(body) && NewCircleControl::instance().IsGamePlay());
    });
}

void C3PlayerControl::TakeBack(C3Ball& ball) {
    // Deactivating runs the ball's OnDisable, which makes the body kinematic before it is
    // repositioned.
    ball.object().SetActive(false);
    ball.object().ResetLocalTransform();
    std::erase(usedballs, &ball);
    FireBalls.emplace_back(ball);
}

void C3PlayerControl::ClearAllUsedBall() {
    // Walks a copy, because TakeBack erases from usedballs.
    for (const Ref<C3Ball>& ball : std::vector(usedballs))
        if (ball != centerball) TakeBack(*ball);
}

void C3PlayerControl::ResetAllBallState(bool state) {
    if (obj_palyerRound) {
        obj_palyerRound->SetActive(state);
        if (state) obj_palyerRound->Get<C3Ball>()->PlayBoom(false);
    }
    ResetBallRound();
    ClearAllUsedBall();
}

void C3PlayerControl::ResetBallRound() {
    playerMove = {};
    if (obj_palyerRound) CommonFunc::ResetParent(*obj_palyerRound, trans_home.get());
}

void C3PlayerControl::OnFixedStep() {
    if (isRound && NewCircleControl::instance().IsGamePlay()) playerMove();
}

void C3PlayerControl::MoveRoundBall() {
    if (!obj_palyerRound || !trans_target) return;
    const Vec3 way = trans_target->position() - obj_palyerRound->position();
    // The last stretch, no longer than one step, is covered by a jump. The ball cannot overshoot
    // and swing about the target, and a way of length zero is not normalized.
    if (glm::length(way) > speed_round * Clock::kFixedStep)
        MoveRoundBallAlong(way);
    else
        obj_palyerRound->SetPosition(trans_target->position());
}

void C3PlayerControl::MoveRoundBallToOther() {
    // The change lasts: later calls of MoveRoundBall head for trans_other too.
    trans_target = trans_other;
    MoveRoundBall();
}

void C3PlayerControl::MoveRoundBallAlong(Vec3 direction) {
    if (obj_palyerRound)
        obj_palyerRound->SetPosition(obj_palyerRound->position() +
                                     Normalized(direction) * speed_round * static_cast<float>(Clock::kFixedStep));
}

// --- The counts

void C3PlayerControl::UpdateBulletNum(int num) {
    if (GameProp_Break::IsContinuous) return;
    // At the top of the int range the sum stops instead of wrapping to a negative, which ExamStock
    // would take for an empty stock.
    SetStock(SaturatingAdd(CurBallNum, num));
    ExamStock();
}

void C3PlayerControl::RecheckStock() {
    // However many requests come before the call runs, they share one check.
    if (!IsCallPending("ExamStock")) CallAfter("ExamStock", 0);
}

void C3PlayerControl::ExamStock() {
    // After the last shot the stock is 0, yet play goes on until that ball leaves usedballs.
    if (!GameProp_Break::IsContinuous && CurBallNum <= 0 && usedballs.empty()) eventGameOver();
}

void C3PlayerControl::SetStock(int balls) {
    CurBallNum = balls;
    eventUpdateBullet();
}

void C3PlayerControl::SetBreakCount(int count) {
    breakCount = count;
    if (!FireBalls.empty()) FireBalls.front()->SetEffectState(true, true, EffectLv());
}

void C3PlayerControl::HitState(bool state) {
    // Three calls with false raise the event with true, once, at the third; a fourth raises
    // nothing. The next true raises it with false. A run of two ends silently.
    if (state) {
        if (continueObstacle >= kLongObstacleRun) eventContinueObstacle(false);
        continueObstacle = 0;
    } else if (++continueObstacle == kLongObstacleRun) {
        eventContinueObstacle(true);
    }
}

// --- The look

const BulletSkinValue& C3PlayerControl::SelectedSkin() {
    // Static because a reference is returned. It serves when the table has neither the chosen skin
    // nor a first row.
    static const BulletSkinValue none;
    const BulletSkinConfig& skins = ConfigControl::instance().BulletSkinConf();
    const BulletSkinValue* skin = skins.GetValueById(PlayerData::instance().GetSkinBullet());
    if (!skin) skin = skins.GetValueByIdx(0);
    return skin ? *skin : none;
}

int C3PlayerControl::EffectLv() const {
    // The effect is held back just for a skin that is unlocked while its effect is not; a locked
    // skin shows it in full.
    const BulletState owned = bulletState();
    return owned.isUnlock_Skin && !owned.isUnlock_Effect ? 0 : kFullEffect;
}

BulletState C3PlayerControl::bulletState() const {
    return PlayerData::instance().SkinIsUnlock_Bullet(ballskin.id);
}

void C3PlayerControl::UpdatePreview(const BulletSkinValue& skinval) {
    constexpr float kSunkHeight = -10;
    // The old preview is held by its own pointer, as preview_ refers to the new one by the time
    // the sinking ends.
    if (SceneObject* old = preview_.get())
        tween::Move(*old, {old->position().x, kSunkHeight, old->position().z}, 1).OnComplete([old] { old->Destroy(); });
    preview_ = Scene::Spawn(fmt::format("effect/{}_time", skinval.res), parent_preview.get());
    if (preview_) CommonFunc::SetLayer(*preview_, LayerByName("ball"));
}

void C3PlayerControl::SetBallColor(const BulletSkinValue& skinval) {
    // Stored first, since Dress and EffectLv both read ballskin.
    ballskin = skinval;
    if (obj_palyerRound) obj_palyerRound->Get<C3Ball>()->SetColor(ballskin);
    for (const auto* balls : {&FireBalls, &usedballs})
        for (const Ref<C3Ball>& ball : *balls) Dress(*ball);
    ShowFirstBall(true);
}

void C3PlayerControl::SetRedBall() {
    if (FireBalls.empty()) return;
    // redball_ changes before the earlier ball is dressed, so IsRedBall is false for that one and
    // it gets the plain skin.
    const Ref<C3Ball> earlier = std::exchange(redball_, FireBalls.front());
    if (earlier && earlier != redball_) Dress(*earlier);
    Dress(*redball_);
}

void C3PlayerControl::DropSpentRedBall() {
    // The exchange clears redball_ before Dress runs. The ball was marked, but the SDK no longer
    // says yes.
    if (redball_ && !IsRedBall(*redball_)) Dress(*std::exchange(redball_, nullptr));
}

void C3PlayerControl::Dress(C3Ball& ball) {
    ball.SetColor(ballskin, IsRedBall(ball));
    // A new model shows every level of its effect; the ball on the launcher shows only what was bought.
    if (!FireBalls.empty() && FireBalls.front() == &ball) ball.SetEffectState(true, true, EffectLv());
}

bool C3PlayerControl::IsRedBall(const C3Ball& ball) const {
    // The mark alone is not enough; the SDK is asked at each call, so the answer can change
    // between two dressings.
    return redball_.get() == &ball && SdkParams::instance().IsRedPacketBall();
}

void C3PlayerControl::CloseBallShow() {
    for (const Ref<C3Ball>& ball : FireBalls) {
        // Stopped before the ball is placed, or a running move would carry it off again.
        tween::Kill(ball->object());
        ball->object().SetActive(false);
        ball->object().SetLocalPosition(ball_enterPos);
    }
}

void C3PlayerControl::Slide(Vec3 to, float delay) {
    // A new slide replaces a running one and starts from wherever the launcher is.
    tween::Kill(object());
    tween::LocalMove(object(), to, kSlideTime).Delay(delay);
}

}  // namespace gr
