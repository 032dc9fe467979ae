#include "data/player/GiftLadder.h"

#include "data/player/Stored.h"
#include "engine/core/DateTime.h"
#include "engine/platform/Preferences.h"

namespace gr {

bool GiftLadder::CanGetGift() {
    ApplyDayChange();
    return count() < kGiftsPerDay;
}

int GiftLadder::Claim() {
    if (!CanGetGift()) return 0;
    const int gold = NextGold();
    SetCount(count() + 1);
    changed_();
    return gold;
}

void GiftLadder::Tick() {
    if (wait() <= 0) return;
    // Only the wait is stored: a save would stamp the time, and a wait that runs past midnight would then keep
    // yesterday's count for the whole of the new day.
    Preferences::SetInt(keys_.wait, --State()._time_AdNeed);
}

void GiftLadder::ApplyDayChange() {
    if (StartOverOnANewDay()) changed_();
}

bool GiftLadder::StartOverOnANewDay() {
    if (DayOf(lastSave()) >= DayOf(Clock::Calendar())) return false;
    SetCount(0);
    return true;
}

void GiftLadder::Load() {
    progress_ = {StoredTime(keys_.time), StoredCount(keys_.count, kGiftsPerDay),
                 StoredCount(keys_.wait, CoinAdTime.back())};
    StartOverOnANewDay();
}

GiftLadder::Progress& GiftLadder::State() {
    if (!progress_) Load();
    return *progress_;
}

void GiftLadder::SetCount(int count) {
    State()._idx_AdCount = count;
    if (count < kGiftsPerDay) State()._time_AdNeed = CoinAdTime[count];
    Save();
}

void GiftLadder::Save() {
    Progress& progress = State();
    progress._last_AdTime = Clock::Calendar();
    Preferences::SetInt(keys_.count, progress._idx_AdCount);
    Preferences::SetInt(keys_.wait, progress._time_AdNeed);
    Preferences::SetString(keys_.time, DateTimeText(progress._last_AdTime));
}

}  // namespace gr
