/*
 * Manages the ball skins: which are owned, which is equipped or on try-out, what buying costs and
 * which still need a tip. Skins joins the skin table with the saved id lists once and keeps the
 * result; the unlock methods then update that cache and the saved list together. Purchases go
 * through Pay and then the same unlock methods that free grants use. The equipped ball and the
 * ball to return to after a try-out are read from the store each time.
 */
#include "data/player/PlayerData.h"

#include "data/achievements/AchieveManager.h"
#include "data/tables/ConfigControl.h"
#include "engine/core/Saturate.h"
#include "engine/platform/Preferences.h"
#include "framework/helpers/CommonFunction.h"
#include "shell/feedback/Toast.h"

namespace gr {
namespace {

// Also the beginning of each SpeedKey, so changing it would lose the saved ad speeds along with
// the selection.
constexpr std::string_view kSelectedKey = "key_skin_bullet";
/// The owned ball that a try-out replaced, or none.
constexpr std::string_view kBeforeTryOutKey = "key_skin_bullet_beforetryout";
constexpr std::string_view kSkinsKey = "key_skin_bullet_allunllock";
constexpr std::string_view kEffectsKey = "key_skineffect_bullet_allunllock";
constexpr std::string_view kTipsKey = "key_needTipsIds";
constexpr int kNotEnoughGoldText = 54;
// Also stands for a group that the shop table lacks. Pay and EnoughBuySkinBullet both rely on it
// being negative.
constexpr int kNotForSale = -1;

std::string SpeedKey(int skinid) {
    return fmt::format("{}_SkinID_{}", kSelectedKey, skinid);
}

bool Holds(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

int GroupPrice(int group) {
    const BulletShopValue* row = ConfigControl::instance().BulletShopConf().GetValueById(group);
    return row ? row->price : kNotForSale;
}

}  // namespace

PlayerData::SkinStates& PlayerData::Skins() {
    if (_allskin_bullet) return *_allskin_bullet;
    // The cache must exist before the loop below, because FindSkin calls Skins again: it then gets
    // this half-filled object instead of starting another load.
    SkinStates& skins = _allskin_bullet.emplace();
    skins.skinIds = CommonFunction::ToIntList(Preferences::GetString(kSkinsKey, "1"), ',', kSkinsKey);
    // An effect priced 0 or less counts as unlocked even when its id is not in this list.
    skins.effectIds = CommonFunction::ToIntList(Preferences::GetString(kEffectsKey), ',', kEffectsKey);
    // The table's loader has told of a row whose id an earlier row has; the first is the skin.
    for (const BulletSkinValue& row : ConfigControl::instance().BulletSkinConf().GetAllValue()) {
        if (!FindSkin(row.id))
            skins.states.push_back({row.id, Holds(skins.skinIds, row.id),
                                    Holds(skins.effectIds, row.id) || row.effect_price <= 0, row.type,
                                    row.achievement_id});
    }
    return skins;
}

// The pointer leads into the cached list, which does not grow once loaded, so it stays valid
// across an unlock and shows the changed flags. Null for a skin that the table lacks.
BulletState* PlayerData::FindSkin(int skinid) {
    const auto found = std::ranges::find(Skins().states, skinid, &BulletState::skinId);
    return found == Skins().states.end() ? nullptr : &*found;
}

int PlayerData::GetSkinBullet() const {
    return Preferences::GetInt(kSelectedKey, DefaultSkinId);
}

// Owning ball 2, trying 5 saves 2 as the ball to return to. Trying 7 next leaves that 2 in place,
// because 5 is not owned, and ResetTryOut goes back to 2. Equipping an owned ball clears the saved
// one.
void PlayerData::SetSkinBullet(int id) {
    const int equipped = GetSkinBullet();
    if (SkinIsUnlock_Bullet(id).isUnlock_Skin)
        Preferences::Delete(kBeforeTryOutKey);
    else if (SkinIsUnlock_Bullet(equipped).isUnlock_Skin)
        Preferences::SetInt(kBeforeTryOutKey, equipped);
    Preferences::SetInt(kSelectedKey, id);
    eventUpdateSkinSpend();
}

BulletState PlayerData::SkinIsUnlock_Bullet(int skinid) {
    const BulletState* state = FindSkin(skinid);
    return state ? *state : BulletState{skinid};
}

bool PlayerData::Pay(int price) {
    // The sign test must come first: a price of -1 would otherwise be negated and add 1 gold. A
    // price of 0 goes through.
    if (price >= 0 && SetPlayerGold(-price, false)) return true;
    ShowToast(kNotEnoughGoldText);
    return false;
}

bool PlayerData::BuySkin_Bullet(int skinid) {
    const BulletState* state = FindSkin(skinid);
    if (!state || state->isUnlock_Skin) return false;
    if (skinid == DefaultSkinId || Pay(GroupPrice(state->skinType))) UnlockSkin_Bullet(skinid);
    // Reads the flag that UnlockSkin_Bullet has just set through the same cached entry, so a
    // refused payment gives false.
    return state->isUnlock_Skin;
}

bool PlayerData::BuySkinEffect_Bullet(int skinid) {
    const BulletState* state = FindSkin(skinid);
    if (!state || state->isUnlock_Effect) return false;
    // The row exists, since the state found above was built from this same table.
    if (Pay(ConfigControl::instance().BulletSkinConf().GetValueById(skinid)->effect_price))
        UnlockSkin_BulletEffect(skinid);
    return state->isUnlock_Effect;
}

void PlayerData::UnlockSkin_Bullet(int skinid) {
    BulletState* state = FindSkin(skinid);
    // A reference to the list itself, so it stays good if the achievement report below leads to
    // another unlock that appends to it.
    std::vector<int>& owned = Skins().skinIds;
    if (!state || Holds(owned, skinid)) return;
    // The report can complete this very skin's achievement, which must find it owned.
    state->isUnlock_Skin = true;
    if (skinid != DefaultSkinId) AchieveManager::instance().TriggerEnter(AchievementType::BulletSkinNum);
    owned.push_back(skinid);
    Preferences::SetString(kSkinsKey, CommonFunction::ListToString(owned, ','));
    eventUpdateSkinSpend();
}

void PlayerData::UnlockSkin_BulletEffect(int skinid) {
    BulletState* state = FindSkin(skinid);
    std::vector<int>& owned = Skins().effectIds;
    if (!state || Holds(owned, skinid)) return;
    state->isUnlock_Effect = true;
    owned.push_back(skinid);
    Preferences::SetString(kEffectsKey, CommonFunction::ListToString(owned, ','));
    eventUpdateSkinSpend();
}

void PlayerData::FreeAddBullet(int skinid) {
    UnlockSkin_Bullet(skinid);
    UnlockSkin_BulletEffect(skinid);
}

bool PlayerData::EnoughBuySkinBullet() {
    return std::ranges::any_of(allskin_bullet(), [&](const BulletState& skin) {
        const int price = GroupPrice(skin.skinType);
        // Without the test for price >= 0, a skin that is not for sale would seem affordable at
        // -1.
        return !skin.isUnlock_Skin && price >= 0 && price <= GetPlayerGold();
    });
}

void PlayerData::ResetTryOut() {
    const int tried = GetSkinBullet();
    // Read before the key is deleted. If the tried ball has been bought meanwhile, the early
    // return keeps it equipped.
    const int before = Preferences::GetInt(kBeforeTryOutKey, DefaultSkinId);
    Preferences::Delete(kBeforeTryOutKey);
    if (SkinIsUnlock_Bullet(tried).isUnlock_Skin) return;
    // The first skin is everyone's, also when the save forgot it.
    if (tried == DefaultSkinId) UnlockSkin_Bullet(DefaultSkinId);
    SetSkinBullet(SkinIsUnlock_Bullet(before).isUnlock_Skin ? before : DefaultSkinId);
}

void PlayerData::UpdateAllBullet() {
    // FreeAddBullet changes flags in the list being walked but adds no entries to it, so the loop
    // stays valid.
    for (const BulletState& skin : allskin_bullet())
        if (!skin.isUnlock_Skin && skin.achieveId != "-1" &&
            AchieveManager::instance().GetAchievementState(skin.achieveId))
            FreeAddBullet(skin.skinId);
}

void PlayerData::AddSkinAdSpeed_Bullet(int skinid, int speed) {
    Preferences::SetInt(SpeedKey(skinid), SaturatingAdd(GetSkinAdSpeed_Bullet(skinid), speed));
    eventUpdateSkinSpend();
}

int PlayerData::GetSkinAdSpeed_Bullet(int skinid) const {
    return Preferences::GetInt(SpeedKey(skinid));
}

const std::vector<int>& PlayerData::needTipsIds() {
    if (!_needTipsIds) {
        _needTipsIds = CommonFunction::ToIntList(Preferences::GetString(kTipsKey), '_', kTipsKey);
        // SetNeedTipSkin saves text such as "_3_8", whose empty first piece could come back as 0.
        // An id of 0 must not stay, as GetLastTipSkin uses it for no tip.
        std::erase(*_needTipsIds, 0);
    }
    return *_needTipsIds;
}

void PlayerData::SetNeedTipSkin(bool state, int skinid) {
    // This call also loads the list, which the lines below dereference directly, so it has to come
    // first even when state is false.
    const bool listed = IsTipNewSkinId(skinid);
    if (state && !listed) _needTipsIds->push_back(skinid);
    // Removing an id that is not listed does nothing, yet the list is still saved and the event
    // raised.
    if (!state) std::erase(*_needTipsIds, skinid);

    std::string text;
    for (const int id : *_needTipsIds) text += fmt::format("_{}", id);
    Preferences::SetString(kTipsKey, std::move(text));
    eventUpdateSkinTip();
}

}  // namespace gr
