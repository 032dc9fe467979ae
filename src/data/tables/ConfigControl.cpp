/*
 * Loads design tables on demand. Each accessor passes its own optional to one shared helper, which
 * fills it on the first call and afterwards just returns a reference to what it holds.
 */
#include "data/tables/ConfigControl.h"

#include "engine/core/reflect/Describe.h"

namespace gr {
namespace {

// The parameter is a reference to the member itself, so the loaded table stays in ConfigControl
// and the result outlives the call.
template <class T>
const T& Loaded(std::optional<T>& table) {
    if (!table) {
        // Set ahead of the load, so that the setting already holds while LoadArchiveJson runs.
        T::SetAutoWriteSingle(false);
        table = T::LoadArchiveJson();
    }
    return *table;
}

}  // namespace

DESCRIBE(ConfigControl, Component, NewLevelConf, SmallLevelConf, ScoreConf, BatteryConf, BulletSkinConf, BulletShopConf,
         GoldStoreConf, GameDataConf, AchievementConf, DailyRewardConf, GuideConf, ConstellationConf, IniAllConfig);

const NewLevelConfig& ConfigControl::NewLevelConf() {
    return Loaded(newLevel_);
}
const SmallLevelConfig& ConfigControl::SmallLevelConf() {
    return Loaded(smallLevel_);
}
const ScoreConfig& ConfigControl::ScoreConf() {
    return Loaded(score_);
}
const BatteryConfig& ConfigControl::BatteryConf() {
    return Loaded(battery_);
}
const BulletSkinConfig& ConfigControl::BulletSkinConf() {
    return Loaded(bulletSkin_);
}
const BulletShopConfig& ConfigControl::BulletShopConf() {
    return Loaded(bulletShop_);
}
const GoldStoreConfig& ConfigControl::GoldStoreConf() {
    return Loaded(goldStore_);
}
const GameDataConfig& ConfigControl::GameDataConf() {
    return Loaded(gameData_);
}
const AchievementConfig& ConfigControl::AchievementConf() {
    return Loaded(achievement_);
}
const DailyRewardConfig& ConfigControl::DailyRewardConf() {
    return Loaded(dailyReward_);
}
const GuideConfig& ConfigControl::GuideConf() {
    return Loaded(guide_);
}
const ConstellationConfig& ConfigControl::ConstellationConf() {
    return Loaded(constellation_);
}

// The results are dropped, as the calls serve to fill the optionals. Skins, their shop,
// achievements, daily rewards and the guide still load at first use.
void ConfigControl::IniAllConfig() {
    GameDataConf();
    ScoreConf();
    SmallLevelConf();
    NewLevelConf();
    ConstellationConf();
    BatteryConf();
    GoldStoreConf();
}

}  // namespace gr
