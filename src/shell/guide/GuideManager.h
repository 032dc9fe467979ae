#pragma once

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

/// The tutorial's queue. It shows the steps that level play asks for one at a time, each once in a player's life, and
/// holds a step back until the one that must come before it is done.
class GuideManager : public SingleInstance<GuideManager> {
public:
    void ShowGuide(int guideId);
    /// If that step shows, marks it done and closes the panel. Whatever waits goes on waiting.
    void CloseGuide(int guideId);
    /// Takes back a step that shows or waits, without marking it done.
    void WithdrawGuide(int guideId);
    /// Opens the first waiting step that is due. False if there is none.
    bool NextGuide();
    /// Puts the steps that were held back into the queue again.
    void UpdateGuideList();

    /// The camera that draws the layer "guide" above the dimmed screen; null in a scene without one.
    Camera* guideCamera();
    void SetGuideCamera(bool on);

private:
    DESCRIBED

    bool ExamGuide();
    /// Null unless it is open.
    static GuidePanel* Panel();

    Ref<Camera> _guideCamer;
    std::vector<int> GuideList;
    std::vector<int> DelayList;
};

}  // namespace gr
