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
    return gold;
}

void GiftLadder::Tick() {
    if (wait() <= 0) return;
    --State().wait;
    Save();
}

void GiftLadder::ApplyDayChange() {
    if (DayOf(State().saved) < DayOf(Clock::Calendar())) SetCount(0);
}

GiftLadder::Progress& GiftLadder::State() {
    if (!progress_) {
        progress_ = {StoredTime(keys_.time), StoredCount(keys_.count, kGiftsPerDay),
                     StoredCount(keys_.wait, CoinAdTime.back())};
        ApplyDayChange();
    }
    return *progress_;
}

void GiftLadder::SetCount(int count) {
    State().count = count;
    if (count < kGiftsPerDay) State().wait = CoinAdTime[count];
    Save();
}

void GiftLadder::Save() {
    Progress& progress = State();
    progress.saved = Clock::Calendar();
    Preferences::SetInt(keys_.count, progress.count);
    Preferences::SetInt(keys_.wait, progress.wait);
    Preferences::SetString(keys_.time, DateTimeText(progress.saved));
}

}  // namespace gr
