/*
 * Stores two advert waits as preferences, lets the manager load them and checks that each counts
 * down and reports its end once.
 */
#include "monetization/ads/GameADManager.h"

#include "engine/platform/Preferences.h"
#include "support/EngineFixture.h"

namespace gr {
namespace {

// Also an Object, so that the test can own its event handlers.
class GameADManagerTest : public EngineFixture, public Object {};

TEST_F(GameADManagerTest, EachWaitCountsDownAndAnnouncesItsEndOnce) {
    Preferences::SetInt("key_GetCoinAdNeedTime", 3);
    Preferences::SetInt("key_GetCoinShopAdNeedTime", 1);
    std::string ended;
    GameADManager::eventAwardADCountDown.Add(this, [&] { ended += "store "; });
    GameADManager::eventAwardShopADCountDown.Add(this, [&] { ended += "shop "; });

    GameADManager::instance().Initialize();
    // Two whole seconds have passed, so the stored 3 is now 1; the shop's wait of 1 is already
    // over.
    Run(2.5f);
    EXPECT_EQ(Preferences::GetInt("key_GetCoinAdNeedTime"), 1);
    Run(5);
    EXPECT_EQ(ended, "shop store ");
    EXPECT_EQ(GameADManager::instance().AwardADWaitTime(), 0);
}

}  // namespace
}  // namespace gr
