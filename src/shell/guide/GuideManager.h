#pragma once

#include <functional>
#include <map>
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

/// What a press on the game beneath the tutorial would do: each spends a ball or a charge.
enum class PlayPress {
    /// The fire button, a single shot or the first of a held stream.
    Fire,
    OneArc,
    /// The skill bar's ring replace.
    OneCircle,
    Continuous,
    /// The replace button, for gold or a free replace.
    Replace,
};

/// The tutorial's queue, and the one place that decides when a step may show. It shows the steps that level play asks
/// for one at a time, each once in a player's life, and holds a step back until the one that must come before it is
/// done.
///
/// Level play only tells it what happens: play comes on or stops, a small level's stage opens, a panel pauses the level
/// or lets go, the opening of the HUD is about to ask for its steps. A step shows only while play is on, the stage has
/// opened and no panel pauses the level or view covers it; the steps that the opening asked for go first; a step that
/// shows or waits when play stops goes, not done.
///
/// It is also the one gate of play beneath the tutorial: every press that would spend a ball or a charge asks `Admit`,
/// held fire asks `HoldGoesOn` before each ball, and a running charge counts down only while `ChargeRuns`.
class GuideManager : public SingleInstance<GuideManager> {
public:
    /// Real seconds in which a step takes no press, and after which the game beneath takes none either once it ended:
    /// longer than the gap between the two taps of a double tap.
    static constexpr double kReadSeconds = 0.4;

    /// Whether what a step says is still so. A step whose condition fails is taken back, not done, whether it waits or
    /// shows.
    using Condition = std::function<bool()>;

    GuideManager();

    /// `holds`, when given, replaces what the step was last asked with.
    void ShowGuide(int guideId, Condition holds = {});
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
    /// A step that the opening of this small level asks for, or one that a hold put back, has not shown yet.
    bool StepsDue() const { return !due_.empty(); }

    // --- The gate of play

    /// Whether the press may act now, and if so `act`. No press acts while a step is due, nor in the short hold after
    /// a step ended; while a step shows, only the press that the step teaches (the step's own hold on touches keeps it
    /// from its first moments), and the step then ends, done.
    bool Admit(PlayPress press, const std::function<void()>& act);
    /// Whether fire held since `opened` (the `StepsOpened` at the press) may go on: no step has opened since, and none
    /// is due. A new press is needed after a step.
    bool HoldGoesOn(int opened) const;
    /// How many steps have opened in this run.
    int StepsOpened() const { return opened_; }
    /// Whether a running charge may count down: no step is due or shows.
    bool ChargeRuns() const;
    /// Whether what the step says is still so.
    bool Holds(int guideId) const;
    /// A step stopped showing: the game beneath takes no press for a moment.
    void StepEnded();
    /// The red-packet views that show have changed.
    void ViewsChanged();

    /// The camera that draws the layer "guide" above the dimmed screen; null in a scene without one.
    Camera* guideCamera();
    void SetGuideCamera(bool on);

private:
    DESCRIBED

    bool ExamGuide();
    /// A panel pauses the level or a view covers it: no step shows, and one that shows goes back to the queue.
    void Hold(bool held);
    /// A frame after the last hold ended.
    void Resume();
    bool Allows(PlayPress press) const;
    /// Null unless it is open.
    static GuidePanel* Panel();
    /// The id of the step that shows, or 0.
    static int Showing();

    Ref<Camera> _guideCamer;
    std::vector<int> GuideList;
    std::vector<int> DelayList;
    /// Whether a panel pauses the level, as last told, and whether a view covers it; and whether the steps still wait
    /// for the frame after both ended.
    bool pausedByPanel_ = false;
    bool covered_ = false;
    bool pauseHeld_ = false;
    bool paused_ = false;
    /// No step shows while play is off; what is asked then waits for play to come on.
    bool playing_ = false;
    bool opening_ = false;
    /// Owed before play goes on: asked for by the opening of this small level, or put back by a hold, and not shown
    /// since.
    std::vector<int> due_;
    std::map<int, Condition> conditions_;
    int opened_ = 0;
    /// Real time until which the game beneath a step that ended takes no press.
    double heldUntil_ = 0;
};

}  // namespace gr
