#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"

namespace gr {

/// Five gold gifts a day for watching videos, each larger than the last and after a longer wait. It loads when first
/// asked and saves at every change.
class GiftLadder {
public:
    struct Keys {
        std::string_view time;
        std::string_view count;
        std::string_view wait;
    };

    /// Seconds to wait once so many gifts are claimed.
    static constexpr std::array CoinAdTime{0, 30, 60, 180, 300};
    static constexpr std::array CoinAdNum{100, 200, 300, 400, 500};
    static constexpr int kGiftsPerDay = std::ssize(CoinAdNum);

    /// `changed` is raised when the count changes: by a claim, and when a new day starts the ladder over.
    GiftLadder(Keys keys, Event<>& changed) : keys_(keys), changed_(changed) {}

    /// Whether a gift is left today, whatever the wait.
    bool CanGetGift();
    /// Takes the next gift and returns its gold, which the caller pays; 0 when none is left.
    int Claim();
    /// The gold of the next gift, or of the last when none is left.
    int NextGold() { return CoinAdNum[std::min(count(), kGiftsPerDay - 1)]; }
    /// Takes one second off the wait, and leaves the time of the last save as it is.
    void Tick();
    /// Starts over if the last save, which the countdown does not make, was on an earlier day, and says so to whoever
    /// shows the ladder. A clock that went back changes nothing.
    void ApplyDayChange();

    int count() { return State()._idx_AdCount; }
    int wait() { return State()._time_AdNeed; }
    CalendarTime lastSave() { return State()._last_AdTime; }

    void Load();
    /// Stamps the save with the present time.
    void Save();

private:
    struct Progress {
        CalendarTime _last_AdTime;
        int _idx_AdCount;
        int _time_AdNeed;
    };

    Progress& State();
    /// Also starts the wait that belongs to that count.
    void SetCount(int count);

    /// Without a word: nothing has shown the count before it is loaded.
    bool StartOverOnANewDay();

    Keys keys_;
    Event<>& changed_;
    std::optional<Progress> progress_;
};

}  // namespace gr
