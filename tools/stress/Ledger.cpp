/*
 * Works out from the save how much gold the player should hold and compares it with the balance.
 * Gifts, achievement rewards and prices are summed afresh at each `Audit`; the rest comes from a
 * running tally in the preferences, fed by `Grant` and by the listener of a live `Ledger`. `Audit`
 * is static and needs no `Ledger`.
 */
#include "stress/Ledger.h"

#include "data/achievements/AchieveManager.h"
#include "data/player/PlayerData.h"
#include "data/tables/ConfigControl.h"
#include "playtest/Playthrough.h"
#include "shell/panels/UIPanelManager.h"

namespace gr {
namespace {

constexpr std::string_view kFoundKey = "ledger_found";

void Tally(int gold) {
    Preferences::SetInt(kFoundKey, Preferences::GetInt(kFoundKey) + gold);
}

int AchievementGold() {
    int gold = 0;
    for (const AchievementInfo* info : AchieveManager::instance().AchieveList)
        if (info->IsCompleted == AchievementState::GotReward) gold += info->Data->reward;
    return gold;
}

std::vector<ItemValue> SignInGifts() {
    const PlayerData& player = PlayerData::instance();
    // While a gift is still open the index already points at it: with index 3, days 1 and 2 count
    // as claimed, and after the claim day 3 does as well.
    const int lastClaimed = player.GetSignDayIdx() - (player.CanGetSign() ? 1 : 0);
    std::vector<ItemValue> gifts;
    for (const DailyRewardValue& day : ConfigControl::instance().DailyRewardConf().GetAllValue())
        if (day.ID <= lastClaimed) gifts.insert(gifts.end(), day.allItem().begin(), day.allItem().end());
    return gifts;
}

int PriceOfSkins() {
    ConfigControl& tables = ConfigControl::instance();
    int gold = 0;
    for (const BulletState& skin : PlayerData::instance().allskin_bullet()) {
        const int price = tables.BulletShopConf().GetValueById(skin.skinType)->price;
        if (price <= 0) continue;  // a gift, which comes with its effect
        if (skin.isUnlock_Skin && skin.skinId != PlayerData::DefaultSkinId) gold += price;
        // An effect with a negative price adds nothing rather than lowering the sum.
        if (skin.isUnlock_Effect) gold += std::max(tables.BulletSkinConf().GetValueById(skin.skinId)->effect_price, 0);
    }
    return gold;
}

}  // namespace

Ledger::Ledger() {
    PlayerData::eventUpdateGold.Add(&listener_, [](int gold, bool) {
        // Other changes of gold, such as a purchase, are worked out by `Audit` itself, so tallying
        // them here would count them twice.
        if (UIPanelManager::instance().PanelIsOpen(PanelName::NewGamePanel)) Tally(gold);
    });
}

void Ledger::Grant(int gold) {
    PlayerData::instance().SetPlayerGold(gold, false);
    Tally(gold);
}

void Ledger::Audit() {
    PlayerData& player = PlayerData::instance();
    int signIn = 0;
    for (const ItemValue& gift : SignInGifts()) {
        if (gift.type == ItemValue::kGold) signIn += gift.value;
        if (gift.type == ItemValue::kSkin && !player.SkinIsUnlock_Bullet(gift.value).isUnlock_Skin)
            throw Failure("the sign-in's skin {} was claimed and is not owned", gift.value);
    }

    // With 300 found, 100 from gifts, 50 from rewards and 200 spent, the balance must be 250.
    const int found = Preferences::GetInt(kFoundKey), rewards = AchievementGold(), spent = PriceOfSkins();
    if (player.GetPlayerGold() != found + signIn + rewards - spent)
        throw Failure(
            "the gold is {}, but {} was found, {} came from the sign-in, {} from achievements, and skins "
            "cost {}",
            player.GetPlayerGold(), found, signIn, rewards, spent);

    for (int level = 1; level < player.GetCurLevelID(); ++level)
        if (!player.GetLevelState(level).IsPass()) throw Failure("level {} is finished and has no record", level);
}

}  // namespace gr
