/*
 * Plays random gestures until the clock has moved on by the given time. Each round picks a point,
 * rolls for a gesture and then pauses. The draws come from the playthrough's own random stream, so
 * they follow its seed.
 */
#include "playtest/Monkey.h"

#include "engine/render/Screen.h"
#include "engine/ui/UiSurvey.h"

namespace gr {
namespace {

Vec2 AnyPoint(RandomStream& random) {
    return Vec2{random.Unit(), random.Unit()} * Vec2(Screen::Size());
}

Vec2 LikelyPoint(RandomStream& random) {
    std::vector<ShownControl> controls = ShownControls();
    std::erase_if(controls, [](const ShownControl& control) { return !control.reachable; });
    // One pick in five goes anywhere on the screen. The empty list must be caught here, since the
    // next line indexes into it.
    if (controls.empty() || random.Unit() < 0.2f) return AnyPoint(random);
    return controls[random.Range(0, static_cast<int>(controls.size()))].touchPoint;
}

void Drag(Playthrough& game, Vec2 from) {
    const Vec2 to = AnyPoint(game.random());
    const int steps = game.random().Range(2, 16);
    game.Down(from);
    // The last step has a share of 1, so the drag ends exactly on its target: 4 steps give 0.25,
    // 0.5, 0.75 and 1.
    for (int step = 1; step <= steps; ++step)
        game.Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    game.Up();
}

}  // namespace

void Monkey(Playthrough& game, double seconds) {
    RandomStream& random = game.random();
    // A gesture begun before the end is played out, so a run can last longer than asked.
    for (const double end = Clock::RealNow() + seconds; Clock::RealNow() < end;) {
        const Vec2 point = LikelyPoint(random);
        const int gesture = random.Range(0, 100);
        if (gesture < 60) {
            game.Tap(point);
        } else if (gesture < 75) {
            game.Tap(point);
            game.Wait(random.Range(0.0f, 0.1f));
            game.Tap(point);
        } else if (gesture < 87) {
            game.Down(point);
            game.Wait(random.Range(0.1f, 1.0f));
            // About half of the holds tap with a second finger while the first is still down.
            if (gesture < 81) game.Tap(LikelyPoint(random), 1);
            game.Up();
        } else if (gesture < 98) {
            Drag(game, point);
        } else {
            game.Back();
        }
        // Mostly hasty, but now and then patient enough for a level to open.
        game.Wait(std::min<double>(2 * std::pow(random.Unit(), 4.0f), end - Clock::RealNow()));
    }
}

}  // namespace gr
