#pragma once

#include <array>

#include "monetization/sdk/SdkRecords.h"

namespace gr {

/// When one source of red packets makes an offer, and of what.
struct DemoSource {
    int sourceId = 0;
    /// See ERedpacketADUIType.
    int type = ERedpacketADUIType::Both;
    /// The least and the most beans of the free claim. The video pays `multiplier` times that.
    std::array<int, 2> beans{};
    int multiplier = 1;
    /// No offer until this many big levels are finished.
    int afterLevels = 0;
    /// Only one request in this many gets an offer.
    int every = 1;
    /// The seconds that the game is told to wait between offers.
    int cooldown = 0;
    /// The seconds after a claim in which the stand-in itself refuses.
    int rest = 0;
};

/// The stand-in's whole offer, read from Config/DemoSdk.json.
struct DemoTerms {
    std::vector<DemoSource> sources;
    /// The least and the most beans for hitting an arc.
    std::array<int, 2> hitBeans{};
    int dailyBonus = 0;
    /// A gear costs its `redBeans`. A novice gear pays `residue` times: in all, or each day if `daysUp` is 1.
    std::vector<WithdrawData> gears;
    std::vector<DiamondConfigData> tiers;

    static DemoTerms Load();
    const DemoSource* FindSource(int sourceId) const;
};

}  // namespace gr
