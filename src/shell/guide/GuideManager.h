#pragma once

#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/reflect/TypeInfo.h"
#include "framework/singleton/SingleInstance.h"

namespace gr {

class Camera;
class GuidePanel;

/// The steps of the tutorial that the code knows by name. GuideConfig gives each its text and what must come before it.
namespace GuideId {
inline constexpr int kRing = 1;
/// Closing it fires a ball.
inline constexpr int kFire = 2;
inline constexpr int kCenter = 3;
inline constexpr int kStock = 4;
inline constexpr int kScore = 5;
inline constexpr int kSpeedUp = 6;
inline constexpr int kBulletArc = 7;
/// Only using a prop ends it.
inline constexpr int kSkill = 14;
inline constexpr int kUnbreakable = 15;
/// Closing it gives a free replace.
inline constexpr int kReplace = 16;
inline constexpr int kHoldFire = 17;
}  // namespace GuideId

/// The tutorial's queue, and the one place that decides when a step may show. It shows the steps that level play asks
/// for one at a time, each once in a player's life, and holds a step back until the one that must come before it is
/// done.
///
/// Level play only tells it what happens: play comes on or stops, a small level's stage opens, a panel pauses the level
/// or lets go, the opening of the HUD is about to ask for its steps. A step shows only while play is on, the stage has
/// opened and no panel pauses the level; the steps that the opening asked for go first; those that a small level asked
/// for and that have not shown go when its play stops.
class GuideManager : public SingleInstance<GuideManager> {
public:
    void ShowGuide(int guideId);
    /// If that step shows, marks it done and lets the next waiting one show, as its own button does.
    void CloseGuide(int guideId);
    /// Takes back a step that shows or waits, without marking it done.
    void WithdrawGuide(int guideId);
    /// Opens the first waiting step that is due. False if there is none, or if none may show now.
    bool NextGuide();
    /// Puts the steps that were held back into the queue again.
    void UpdateGuideList();
    /// After the step that shows has ended: the next waiting one shows, or the panel closes.
    void GoOn();

    // --- What level play tells it

    /// Some panel pauses the level, or none does any more. A step that shows goes back to the head of the queue, not
    /// done. The steps show again a frame after the last pause ends, so that a panel that lets go on its way out of
    /// the level has left it first.
    void SetPaused(bool paused);
    /// Play has come on. The steps that the glass asked for as the rings opened show now: before, they would cover the
    /// level's title, and point at glass that has not yet faded in.
    void PlayStarted();
    /// A small level's stage opens: its rings fade in, its title goes. Until it has, no step shows.
    void HoldForOpening(bool held);
    /// Play has stopped: the small level was won, lost or left. What it asked for and has not shown goes, not done;
    /// so do the steps about the skill bar, which only the HUD can end.
    void PlayStopped();
    /// The opening of a small level is about to ask for these steps.
    void ExpectSteps(std::span<const int> guideIds);
    /// A step that the opening of this small level asks for has not shown yet: no ball may leave before it has.
    bool StepsDue() const { return !due_.empty(); }

    /// The camera that draws the layer "guide" above the dimmed screen; null in a scene without one.
    Camera* guideCamera();
    void SetGuideCamera(bool on);

private:
    DESCRIBED

    bool ExamGuide();
    /// A frame after the last pause ended.
    void Resume();
    /// Null unless it is open.
    static GuidePanel* Panel();

    Ref<Camera> _guideCamer;
    std::vector<int> GuideList;
    std::vector<int> DelayList;
    /// Whether a panel pauses the level, as last told; and whether the steps still wait for the frame after it ended.
    bool pauseHeld_ = false;
    bool paused_ = false;
    /// No step shows while play is off; what is asked then waits for play to come on.
    bool playing_ = false;
    bool opening_ = false;
    /// Asked for by the opening of this small level and not shown yet.
    std::vector<int> due_;
};

}  // namespace gr
