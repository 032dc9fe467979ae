/*
 * Plays the packaged tables from the first level to the last within one January, then checks what
 * the player ended up owning. For every level the order is sign in, win, claim and shop, so gold
 * earned in a round can be spent in it, and PlayerData and AchieveManager carry the result on. Two
 * further tests load the balls' assets and walk the level map.
 */
#include "data/ConstData.h"
#include "data/DataFixture.h"
#include "data/achievements/AchieveManager.h"
#include "data/player/PlayerData.h"
#include "engine/ui/Sprite.h"
#include "monetization/sdk/RedpacketSDKManager.h"
#include "play/effects/BulletEffect.h"

namespace gr {
namespace {

/// The packaged tables, and the assets that they name.
struct ContentTest : DataFixture {
    static PlayerData& Player() { return PlayerData::instance(); }
    static AchieveManager& Awards() { return AchieveManager::instance(); }

    /// What one win of a level gives a middling player, who breaks half of its glass and gets two stars.
    static void Win(const NewLevelValue& level) {
        int arcs = 0, glowing = 0;
        for (const LevelData& small : level.AllLevel()) {
            const CircleData& rings = *Tables().SmallLevelConf().GetValueById(small.LevelID);
            arcs += rings.GetCanHitNum();
            for (const OneCircleData& ring : rings.AllCircle())
                glowing += std::ranges::count(ring.HitState, ArcItemData::kBullet, &ArcItemData::hitNum);
        }
        // Counted in bulk, as every report saves.
        Awards().AddAchieveProgress(static_cast<int>(AchievementType::BulletNum), arcs / 2);
        Awards().AddAchieveProgress(static_cast<int>(AchievementType::ColorArcNum), glowing / 2);
        if (level.id % 2 == 0) Awards().TriggerEnter(AchievementType::SkillUseNum);
        // Rounded up, so that a quota of one cube still counts as one and not as none.
        if (level.id % ConstData::PROPCUBE_LEVEL() == 0)
            Awards().AddAchieveProgress(static_cast<int>(AchievementType::CubeKillNum),
                                        (ConstData::PROPCUBE_NUM() + 1) / 2);
        // Multiplied before halving: 3 arcs of 5 gold give 7, where halving first would give 6.
        if (level.id % ConstData::GOLDARC_LEVEL() == 0)
            Player().SetPlayerGold(ConstData::GOLDARC_NUM() * ConstData::GOLD_ARC() / 2, false);
        if (Player().IsGoldCenter(level.id)) {
            Awards().TriggerEnter(AchievementType::GoldCenterLevel);
            Player().SetPlayerGold(ConstData::GOLD_CENTERCIRCLE(), false);
        }
        // Called for its side effect: it works out the star thresholds, so it must come before
        // two_star_score is read below. A score equal to that threshold already earns two stars.
        level.GetAllScore();
        Player().SetFinishedLevel(level.id, 30, level.two_star_score, 1);
    }

    static void SignIn() {
        // ReceiveAward makes the claim, so it is asked last; a second level on the same date
        // returns here.
        if (!Player().CanShowDailyReward() || !Player().ReceiveAward()) return;
        // After a claim GetSignDayIdx keeps naming the claimed day until the date moves on, so
        // this row is the one just earned.
        for (const ItemValue& item : Tables().DailyRewardConf().GetValueById(Player().GetSignDayIdx())->allItem()) {
            if (item.type == ItemValue::kSkin)
                Player().FreeAddBullet(item.value);
            else
                Player().SetPlayerGold(item.value, false);
        }
    }

    static void ClaimAndShop() {
        for (AchievementInfo* award : Awards().AchieveList)
            if (award->IsCompleted == AchievementState::Completed) Awards().GetAchieveReward(*award);
        // Tries the balls in table order; BuySkin_Bullet refuses what is owned, unsold or too
        // dear.
        for (const BulletSkinValue& skin : Tables().BulletSkinConf().dataMaps) Player().BuySkin_Bullet(skin.id);
    }
};

TEST_F(ContentTest, OneRunThroughTheLevelsEarnsEveryAwardAndEveryBallThatIsNotSold) {
    for (const char* panel : {"Alert", "AchieveTipPanel"})
        AddFile(fmt::format("Prefab/{}.template.json", panel),
                fmt::format(R"({{"BasePanel": {{"panel_name": "{}"}}}})", panel));
    RedpacketSDKManager::Instance().Initialize();
    Awards().Initialize();
    for (int id = 1; id <= ConstData::LEVEL_MAX(); ++id) {
        // Levels 1 to 9 fall on the 1st and 10 to 19 on the 2nd; level 310 would ask for the 32nd.
        SetClock(fmt::format("2026-01-{:02} 20:00:00", 1 + id / 10));
        SignIn();
        Win(*Tables().NewLevelConf().GetValueById(id));
        ClaimAndShop();
    }

    for (const AchievementInfo* award : Awards().UncompletedList)
        ADD_FAILURE() << award->Data->desc_en << ": reached " << Awards().GetAchieveProgress(award->Data->type);
    for (const BulletSkinValue& skin : Tables().BulletSkinConf().dataMaps) {
        // A negative price means not for sale; such a ball must have been earned on the way.
        const bool sold = Tables().BulletShopConf().GetValueById(skin.type)->price >= 0;
        EXPECT_TRUE(sold || Player().SkinIsUnlock_Bullet(skin.id).isUnlock_Skin) << skin.res;
    }
}

TEST_F(ContentTest, EveryBallHasAnIconSixLevelsOfEffectAndABurstThatRemovesItself) {
    for (const BulletSkinValue& skin : Tables().BulletSkinConf().dataMaps) {
        SCOPED_TRACE(skin.res);
        EXPECT_TRUE(Resources::Load<Sprite>("Image/" + skin.icon));
        SceneObject* ball = Scene::Spawn("effect/" + skin.res + "_distance");
        // Held by a Ref, since the burst destroys itself and is looked at afterwards.
        const Ref<SceneObject> burst = Scene::Spawn("effect/" + skin.resboom);
        ASSERT_TRUE(ball && burst);

        const BulletEffect& effect = *ball->Get<BulletEffect>();
        EXPECT_EQ(effect.trans_model->name, "model");
        for (const ComboEffect& level : effect.comboList) EXPECT_TRUE(level.objects[0] && level.objects[1]);
        ball->Destroy();
        Run(1);
        EXPECT_FALSE(burst);
    }
}

// Ids must run 1, 2, 3 across the pages: after 2, a 4 stops the test, because last has become 3.
// The final check finds levels missing at the end.
TEST_F(ContentTest, TheLevelMapHoldsEveryLevelOnceAndInOrder) {
    int last = 0;
    for (const ConstellationValue& page : Tables().ConstellationConf().dataMaps)
        for (const int id : page.LevelIDs()) ASSERT_EQ(id, ++last);
    EXPECT_EQ(last, ConstData::LEVEL_MAX());
}

}  // namespace
}  // namespace gr
