#pragma once

#include <vector>

#include "data/levels/LevelEnums.h"
#include "data/tables/BulletSkinConfig.h"
#include "framework/singleton/SingletonMono.h"
#include "stage/launcher/C3Ball.h"

namespace gr {

struct BulletState;

/// The launcher. It holds the big level's stock of balls, fires them at the centre and takes them back, and counts the
/// runs of breaks and of hits on unbreakable glass.
class C3PlayerControl : public SingletonMono<C3PlayerControl> {
public:
    /// The effect level at which a skin shows all it has.
    static constexpr int kFullEffect = 6;

    /// The stock changed.
    static inline Event<> eventUpdateBullet;
    /// The stock is empty and no ball is in flight.
    static inline Event<> eventGameOver;
    /// A run of hits on unbreakable glass has grown long, or has ended after that.
    static inline Event<bool> eventContinueObstacle;

    /// Percent added to the balls' speed.
    static inline float speedRate = 0;

    /// What the balls are copied from; the copies are its siblings.
    Ref<SceneObject> ballitem;
    /// A spare ball that is dressed with the others and never fired, and its parent.
    Ref<SceneObject> obj_palyerRound;
    Ref<SceneObject> trans_home;
    /// Where a ball that touches a solid centre is drawn to.
    Ref<SceneObject> trans_center;
    /// Units a second.
    float speed = 5;
    float speed_round = 20;
    /// While this is set and play is on, `playerMove` moves the spare ball at every fixed step.
    bool isRound = false;
    Callback<> playerMove;
    /// Where the spare ball is heading, and the other place that it can be sent to.
    Ref<SceneObject> trans_target;
    Ref<SceneObject> trans_other;
    /// Holds the model of UpdatePreview.
    Ref<SceneObject> parent_preview;
    /// The next ball rises from the one local position to the other.
    Vec3 ball_enterPos{0, -5, 0};
    Vec3 ball_startPos{0, 0, 0};
    /// Seconds of that rise, and of the dip before it when the skin changes.
    float time_move = 0.5f;
    float time_leave = 0.2f;
    /// The launcher's local position in play and out of it.
    Vec3 player_in{0, 1, 0};
    Vec3 player_out{0, -5, 0};

    /// The ready balls; the first lies on the launcher.
    std::vector<Ref<C3Ball>> FireBalls;
    /// The balls in flight or on their way back.
    std::vector<Ref<C3Ball>> usedballs;
    /// What the next ball carries.
    PropBreakType curPropType = PropBreakType::None;

    /// The player's skin; the table's first if it lacks that one.
    static const BulletSkinValue& SelectedSkin();

    /// For the start of a big level.
    void InitData(const BulletSkinValue& skinval, int ballnum);
    void FireBall();
    /// Ends a fired ball that has touched `obj`.
    void CloseBall(C3Ball& ball, const SceneObject& obj);
    /// Takes back every ball in flight at once, but for one that is being drawn into the centre.
    void ClearAllUsedBall();
    /// The same, and puts the spare ball home, shown or hidden.
    void ResetAllBallState(bool state);
    void ResetBallRound();
    /// One fixed step of the spare ball: towards `trans_target`, towards `trans_other`, or along a direction.
    void MoveRoundBall();
    void MoveRoundBallToOther();
    void MoveRoundBallAlong(Vec3 direction);
    bool IsRoundBall(const SceneObject& obj) const { return &obj == obj_palyerRound.get(); }
    void SetPropType(PropBreakType ptype) { curPropType = ptype; }
    void SetNomalBallSpeed(float s) { speed = s; }
    float GetNomalBllSpeed() const { return speed; }

    int GetBallNum() const { return CurBallNum; }
    /// Adds to the stock and raises `eventGameOver` if it is used up. Does nothing during continuous fire.
    void UpdateBulletNum(int num);
    /// Makes that test in the next frame. For moments at which its last answer may have gone unheard.
    void RecheckStock();
    void ClearBallNum() { SetStock(0); }

    /// The run of breaks by plain balls.
    int GetBreakGlass() const { return breakCount; }
    void SetBreakGlass() { SetBreakCount(breakCount + 1); }
    void ClearBreakGlass() { SetBreakCount(0); }
    /// False for a hit on unbreakable glass, true for anything that ends a run of those.
    void HitState(bool state);

    /// An owned skin shows its effect only when that is bought; one on try-out shows all.
    int EffectLv() const;
    BulletState bulletState() const;
    /// Shows that skin's preview model, while the last one sinks away.
    void UpdatePreview(const BulletSkinValue& skinval);
    void SetBallColor(const BulletSkinValue& skinval);
    /// Makes the next ball the red-packet ball, if one is due. It is the only one that wears that model.
    void SetRedBall();
    /// A red ball whose offer has gone, as one that came back unfired can outlive it, wears the skin again: fired, it
    /// would claim nothing.
    void DropSpentRedBall();
    void CloseBallShow();
    void PlayIn() { Slide(player_in, 0); }
    void PlayOut() { Slide(player_out, 0.5f); }

private:
    DESCRIBED

    void OnEnable() override;
    void OnStart() override;
    void OnFixedStep() override;

    C3Ball& AddBall();
    /// Made if there is none, and standing still.
    C3Ball& GetFirstBall();
    void ShowFirstBall(bool needback);
    Routine ContinueGame(Ref<C3Ball> ball);
    void DrawIntoCenter(C3Ball& ball);
    void TakeBack(C3Ball& ball);
    void ExamStock();
    void SetStock(int balls);
    void SetBreakCount(int count);
    void Slide(Vec3 to, float delay);
    /// It is the red-packet ball, and that offer still waits for it.
    bool IsRedBall(const C3Ball& ball) const;
    /// In the skin, or in the red packet while it is the red ball.
    void Dress(C3Ball& ball);

    BulletSkinValue ballskin;
    int CurBallNum = 0;
    int breakCount = 0;
    int continueObstacle = 0;
    Ref<C3Ball> centerball;
    /// The ball that was made the red-packet ball; none since the level began.
    Ref<C3Ball> redball_;
    Ref<SceneObject> preview_;
};

}  // namespace gr
