#include "playtest/bot/Bot.h"

#include "play/NewCircleControl.h"
#include "play/hud/NewGamePanel.h"
#include "playtest/GameState.h"
#include "playtest/Screenful.h"
#include "shell/panels/UIPanelManager.h"
#include "shell/views/UIManager.h"
#include "stage/camera/C3CameraControl.h"
#include "stage/launcher/C3PlayerControl.h"

namespace gr {
namespace {

constexpr std::string_view kFireButton = "GameFire.OnPointDown";
constexpr auto kFrame = static_cast<float>(Playthrough::kFrame);

// Seconds.
constexpr float kTimingError = 0.08f;
constexpr float kCasualLead = 0.2f;
/// A chance that lasts this long either side of a shot needs no better aim.
constexpr float kAmpleSlack = 0.15f;
constexpr float kLeastSlack = 0.03f;
/// Of waiting, after which the least slack will do; any break will do; anything will do.
constexpr float kEager = 2, kBored = 20, kDesperate = 90;
constexpr double kLongestStall = 120;

/// What the game adds for each small level won.
constexpr int kBallsPerCentre = 5;
// The bot's guesses at what it needs.
constexpr int kBallsPerSmallLevel = 10;
constexpr int kBallsInHand = 3;
/// Shares of a ring that are open: any hole at all, and enough that a way through comes up now and then.
constexpr float kAjar = 0.01f, kFairlyOpen = 0.33f;

/// The ways out of a pop-up that cost and grant nothing, the best first.
constexpr std::string_view kWaysOut[] = {"RedpacketADUI.BtnEvnt_Close", "GuidePanel.OnClickedClose",
                                         "NewSkinPanel.OnClickedClose", "GetMorePanel.OnClickedClose",
                                         // The guide to the skill bar ends only when a prop is used.
                                         "GameProp_Break.OnClickedOneCircle", "GameProp_Break.OnClickedContinuous"};

bool IsBreak(const Outcome& outcome) {
    return outcome.kind != Kind::unbreakable && outcome.kind != Kind::centre;
}

/// The breaks that it takes until that share of a ring is open, as far as it can be broken.
int BreaksToOpen(const SeenRing& ring, float share) {
    if (ring.host) return 0;
    const auto breakable =
        std::ranges::count_if(ring.arcs, [](const SeenArc& arc) { return arc.kind != Kind::unbreakable; });
    const auto wanted = static_cast<int>(std::ceil(share * static_cast<float>(ring.entries)));
    return std::clamp(wanted - ring.holes, 0, static_cast<int>(breakable));
}

float Gaussian(RandomStream& random) {
    const float size = std::sqrt(-2 * std::log(1 - random.Unit()));
    return size * std::cos(2 * kPi * random.Unit());
}

}  // namespace

void Bot::PlayLevel() {
    for (const double end = Clock::RealNow() + kLongestStall;
         C3CameraControl::instance().IsFlying() && Clock::RealNow() < end;)
        game_.Frame();
    if (!UIPanelManager::instance().PanelIsOpen(PanelName::NewGamePanel)) throw Failure("no level is running");
    float waited = 0;
    for (double lastShot = Clock::RealNow(); LevelResult() == Result::none;) {
        if (Clock::RealNow() > lastShot + kLongestStall) throw Failure("the level is stuck: {}", DumpJson(GameState()));
        if (!Watch() || !ShouldFire(waited += kFrame) || !Fire()) continue;
        waited = 0;
        lastShot = Clock::RealNow();
    }
    Dismiss();
}

void Bot::Shoot(Kind kind, double seconds) {
    const Wish wish = [kind](const Outcome& outcome) { return outcome.kind == kind; };
    for (const double end = Clock::RealNow() + seconds; !Watch() || !IsTheMoment(wish, kLeastSlack);)
        if (Clock::RealNow() > end) throw Failure("no ball could reach {} in {} s", EnumName(kind), seconds);
    if (!Fire()) throw Failure("{} is not reachable", kFireButton);
    for (const double end = Clock::RealNow() + seconds; BallsInFlight() > 0 && Clock::RealNow() < end;) game_.Frame();
}

void Bot::Dismiss() {
    for (const double end = Clock::RealNow() + kLongestStall; ClosePopUp();)
        if (Clock::RealNow() > end) throw Failure("a pop-up does not close: {}", DumpJson(GameState()));
}

bool Bot::ClosePopUp() {
    const UIPanelManager& panels = UIPanelManager::instance();
    const UIManager* views = UIManager::Instance();
    if (!panels.PanelIsOpen(PanelName::GuidePanel) && !panels.PanelIsOpen(PanelName::NewSkinPanel) &&
        !panels.PanelIsOpen(PanelName::GetMorePanel) && !(views && views->IsOpening("RedpacketADUI")))
        return false;

    game_.Wait(0.3);  // it is easing in
    std::optional<Vec2> point;
    for (const std::string_view handler : kWaysOut)
        if (!point) point = FindTouchPoint(handler);
    // The guide to continuous fire ends with a shot.
    if (!point) point = FindTouchPoint(kFireButton);
    if (point) game_.Tap(*point, game_.FreeFinger());
    return true;
}

bool Bot::Watch() {
    if (ClosePopUp()) return false;
    game_.Frame();
    const NewCircleControl& level = NewCircleControl::instance();
    if (!level.IsGamePlay()) return false;
    watcher_.Look();
    return level.CanFire() && BallsInFlight() == 0 && watcher_.launcherReady();
}

float Bot::lead() const {
    return style_ == Style::casual ? kCasualLead : 0;
}

bool Bot::IsTheMoment(const Wish& wish, float slack) const {
    const auto granted = [&](float offset) {
        const Outcome outcome = Forecast(watcher_.level(), lead() + offset);
        return outcome.certain && wish(outcome);
    };
    const auto lasts = [&](float direction) {
        float seconds = 0;
        while (seconds < kAmpleSlack && granted(direction * (seconds + kFrame))) seconds += kFrame;
        return seconds;
    };
    if (!granted(0)) return false;
    const float before = lasts(-1);
    if (before < slack) return false;
    const float after = lasts(1);
    return after >= slack && before >= after;
}

int Bot::BreaksNeeded(float share) const {
    int breaks = 0;
    for (const SeenRing& ring : watcher_.level().rings) breaks += BreaksToOpen(ring, share);
    return breaks;
}

int Bot::SpareBalls() const {
    const int later = SmallLevelsLeft() * (kBallsPerSmallLevel - kBallsPerCentre);
    return C3PlayerControl::instance().GetBallNum() - BreaksNeeded(kFairlyOpen) - kBallsInHand - later;
}

// With balls to spare any break will do. Without, only one in a ring that is still too closed, and the longer the
// centre stays out of reach the more open the rings should be. The last ball is kept for the centre.
bool Bot::ShouldFire(float waited) const {
    if (waited > kDesperate) return true;
    const float slack = Lerp(kAmpleSlack / 2, kLeastSlack, waited / kEager);
    const bool hasSpare = SpareBalls() > 0;
    const int freeBalls = C3PlayerControl::instance().GetBallNum() - 1 - BreaksNeeded(kAjar);
    const float share = freeBalls <= 0 ? kAjar : Lerp(kFairlyOpen, 1.0f, waited / kBored);

    const auto isCentre = [](const Outcome& outcome) { return outcome.kind == Kind::centre; };
    const auto isWorthABall = [&](const Outcome& outcome) {
        if (!IsBreak(outcome)) return false;
        return hasSpare || outcome.kind == Kind::bullet || BreaksToOpen(*outcome.ring, share) > 0;
    };
    const bool saveCentre = style_ == Style::thorough && hasSpare && waited < kBored / 2;
    return (!saveCentre && IsTheMoment(isCentre, slack)) || IsTheMoment(isWorthABall, slack);
}

bool Bot::Fire() {
    if (style_ == Style::casual) game_.Wait(kCasualLead + kTimingError * Gaussian(game_.random()));
    const auto point = FindTouchPoint(kFireButton);
    if (point) game_.Tap(*point, game_.FreeFinger());
    return point.has_value();
}

}  // namespace gr
