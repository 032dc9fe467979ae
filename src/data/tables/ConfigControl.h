/*
 * Gives the game one shared place to read its design tables from. Callers get const references,
 * while the accessors themselves are not const, because the first call to one of them fills the
 * optional behind it. No order of calls is needed: IniAllConfig merely moves some of the loading
 * to an earlier moment.
 */
#pragma once

#include <optional>

#include "data/levels/ConstellationConfig.h"
#include "data/levels/NewLevelConfig.h"
#include "data/levels/ScoreConfig.h"
#include "data/levels/SmallLevelConfig.h"
#include "data/tables/AchievementConfig.h"
#include "data/tables/BatteryConfig.h"
#include "data/tables/BulletShopConfig.h"
#include "data/tables/BulletSkinConfig.h"
#include "data/tables/DailyRewardConfig.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/GoldStoreConfig.h"
#include "data/tables/GuideConfig.h"
#include "framework/singleton/SingletonMono.h"

namespace gr {

/// Holds the design tables. Each is loaded when first asked for and never again, so pointers to rows stay good.
class ConfigControl : public SingletonMono<ConfigControl> {
public:
    const NewLevelConfig& NewLevelConf();
    const SmallLevelConfig& SmallLevelConf();
    const ScoreConfig& ScoreConf();
    const BatteryConfig& BatteryConf();
    const BulletSkinConfig& BulletSkinConf();
    const BulletShopConfig& BulletShopConf();
    const GoldStoreConfig& GoldStoreConf();
    const GameDataConfig& GameDataConf();
    const AchievementConfig& AchievementConf();
    const DailyRewardConfig& DailyRewardConf();
    const GuideConfig& GuideConf();
    const ConstellationConfig& ConstellationConf();

    /// Loads the tables that a level needs, ahead of their use.
    void IniAllConfig();

private:
    // An empty optional means not loaded yet. The tables live inside this object, so references
    // and row pointers end with it. A new table needs a member here, an accessor that passes it to
    // Loaded, and a place in the DESCRIBE list.
    std::optional<NewLevelConfig> newLevel_;
    std::optional<SmallLevelConfig> smallLevel_;
    std::optional<ScoreConfig> score_;
    std::optional<BatteryConfig> battery_;
    std::optional<BulletSkinConfig> bulletSkin_;
    std::optional<BulletShopConfig> bulletShop_;
    std::optional<GoldStoreConfig> goldStore_;
    std::optional<GameDataConfig> gameData_;
    std::optional<AchievementConfig> achievement_;
    std::optional<DailyRewardConfig> dailyReward_;
    std::optional<GuideConfig> guide_;
    std::optional<ConstellationConfig> constellation_;
};

}  // namespace gr
