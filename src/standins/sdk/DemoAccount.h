#pragma once

#include <string>
#include <vector>

namespace gr {

struct DemoPayout {
    int gearId = 0;
    float yuan = 0;
    /// As DateTimeText writes it.
    std::string time;
};

/// What a server would keep about the player. It lives in the preference store, under one key of its own.
struct DemoAccount {
    int beans = 0;
    int diamonds = 0;
    bool bound = false;
    int levelsFinished = 0;
    /// When the daily bonus was last taken.
    std::string bonusTime;
    /// The oldest first.
    std::vector<DemoPayout> payouts;

    static DemoAccount Load();
    void Save() const;
};

}  // namespace gr
