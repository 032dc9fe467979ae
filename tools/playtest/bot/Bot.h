#pragma once

#include "playtest/Playthrough.h"
#include "playtest/bot/Watcher.h"

namespace gr {

/// Careful times its shots, and casual does the same with a timing error. Thorough is careful, but breaks all the glass
/// it can afford before it takes a centre.
BOOST_DEFINE_ENUM_CLASS(Style, careful, casual, thorough)

/// Plays as a person does: by watching the rings and touching the screen, one ball at a time.
class Bot {
public:
    Bot(Playthrough& game, Style style) : game_(game), style_(style) {}

    /// Plays the running big level to the win screen or the fail box.
    void PlayLevel();
    /// Waits until a ball would meet that, fires, and waits for it to come back.
    void Shoot(Kind kind, double seconds);
    /// Closes pop-ups until there are none.
    void Dismiss();

private:
    using Wish = std::function<bool(const Outcome&)>;

    /// Closes a pop-up, or lets a frame pass. True if a ball could be fired now.
    bool Watch();
    /// False if no pop-up shows.
    bool ClosePopUp();
    /// Seconds from a decision to its touch.
    float lead() const;
    /// Whether a shot decided on now would be in the middle of a chance that lasts `slack` seconds each way.
    bool IsTheMoment(const Wish& wish, float slack) const;
    bool ShouldFire(float waited) const;
    int BreaksNeeded(float share) const;
    int SpareBalls() const;
    /// False if the fire button cannot be reached.
    bool Fire();

    Playthrough& game_;
    Style style_;
    Watcher watcher_;
};

}  // namespace gr
