/*
 * Keeps the player's level records, gold, sound switches, login time, tutorial steps and free
 * props in the preference store, and passes changes on to the achievements, the SDK, the sound
 * layers and listeners. Stored values are not cached here, so a getter reads them afresh at each
 * call. Setters that raise an event write first, so a listener that calls the getter sees the new
 * value. The SDK's figures and the current day live in memory instead: Initialize fills them, and
 * UpdateDay then compares the calendar with that day.
 */
#include "data/player/PlayerData.h"

#include "data/ConstData.h"
#include "data/achievements/AchieveManager.h"
#include "data/player/Stored.h"
#include "data/tables/ConfigControl.h"
#include "engine/core/DateTime.h"
#include "engine/core/Saturate.h"
#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"
#include "engine/platform/Preferences.h"
#include "framework/SoundManager.h"
#include "monetization/sdk/BeansAddData.h"
#include "monetization/sdk/RedpacketSDKManager.h"
#include "shell/CommonFunc.h"

namespace gr {
namespace {

// Holds the last level finished, not the one to play: 4 here means that level 5 is next. Saved
// values are found by the text of these keys, so a changed key loses what was stored under the old
// one.
constexpr std::string_view kProgressKey = "key_new_curlevelid";
constexpr std::string_view kFinishCountKey = "key_levelfinish";
constexpr std::string_view kGoldKey = "key_playergold";
constexpr std::string_view kVolumeKey = "key_gamevolume";
constexpr std::string_view kMusicKey = "key_gamebgm";
constexpr std::string_view kLoginKey = "key_lastLoginTime";
constexpr std::string_view kFreePropKey = "key_freeprop";
constexpr std::string_view kDoubleKey = "key_double_product1";
constexpr std::string_view kDoubledProduct = "1";

std::string LevelKey(int levelid) {
    return fmt::format("key_levelstate_{}", levelid);
}
std::string GuideKey(int guideId) {
    return fmt::format("key_guide{}", guideId);
}

// A bad value gives way to the fallback instead of being clamped: 1.5 clamps to 1, which differs
// from 1.5, so the fallback is returned. NaN ends there too, since it equals nothing.
float StoredVolume(std::string_view key, float fallback) {
    const float volume = Preferences::GetFloat(key, fallback);
    if (volume == Clamp01(volume)) return volume;
    Preferences::ReportUnusable(key, "it is out of range");
    return fallback;
}

}  // namespace

DESCRIBE(PlayerLevelValue, void, levelid, usetime, maxscore, ispass);
DESCRIBE(BulletState, void, skinId, isUnlock_Skin, isUnlock_Effect, skinType, achieveId);
// More members than one DESCRIBE scans.
GR_RESCAN(DESCRIBE(PlayerData, void, GetCurLevelID, GetLoopedLevelID, SetFinishedLevel, GetLevelState, SaveLevelFinish,
                   GetLevelFinish, GetAllStarNum, TestSetCurLv, GetPlayerGold, SetPlayerGold, BuyDoubleState,
                   SetDoubleState, SetVolumeState, GetVolumeState, GetVolume, UpdateVolume, SetBGMState, GetBGMState,
                   GetBGM, UpdateBGM, CloseVolumeByAd, OpenVolumeByAd, SaveLoginTime, GetLastLoginTime, GetLoginTime,
                   GetGuideState, SetGuideState, GetFreeProp, SetFreeProp, allskin_bullet, GetSkinBullet, SetSkinBullet,
                   SkinIsUnlock_Bullet, BuySkin_Bullet, BuySkinEffect_Bullet, UnlockSkin_Bullet,
                   UnlockSkin_BulletEffect, FreeAddBullet, EnoughBuySkinBullet, ResetTryOut, UpdateAllBullet,
                   AddSkinAdSpeed_Bullet, GetSkinAdSpeed_Bullet, needTipsIds, IsTipNewSkinId, GetNeedTipSkin,
                   GetLastTipSkin, SetNeedTipSkin, CanGetAdGift, GetAdGift, GetCurCoinAdNum, GetCoinAdNeedTime,
                   UpdateNeedTime, idx_AdCount, CanGetShopAdGift, GetShopAdGift, GetCurCoinShopAdNum,
                   GetCoinShopAdNeedTime, UpdateShopNeedTime, idx_ShopAdCount, CanGetSign, GetSignDayIdx, ReceiveAward,
                   CanShowDailyReward, IsGoldArc, GetGoldArc, IsPropCube, GetCubePropType, GetPropCube, IsGoldCenter,
                   GetGoldCenter, SetGoldCenter, Beans, RedpackedPointState, DefaultSkinId, UpdateVolumeData,
                   UpdateBGMData, stateSkinData, stateEffectData, needOpenNewSkin, NeedOpenNewSkin,
                   ResetNeedOpenNewSkin, UpdateAdCount, Last_AdTime, IniCoinAdProgress, SaveCoinAdProgress,
                   UpdateShopAdCount, Last_ShopAdTime, IniCoinShopAdProgress, SaveCoinShopAdProgress, SetGoldArc,
                   SetPropCube, Initialize, UpdateBeansNum, UpdateRedpackedPointState));

int PlayerData::GetCurLevelID() const {
    // The limit of one below the largest int leaves room for the + 1.
    return StoredCount(kProgressKey, std::numeric_limits<int>::max() - 1) + 1;
}

// With LEVEL_MAX 100 and LEVEL_LOOP 51, level 100 stays 100, 101 becomes 51 + 1 % 50 = 52, and 150
// becomes 51 + 50 % 50 = 51. A loop start outside 1 to LEVEL_MAX turns looping off, which also
// keeps the divisor at 1 or more.
int PlayerData::GetLoopedLevelID() const {
    const int id = GetCurLevelID(), last = ConstData::LEVEL_MAX(), first = ConstData::LEVEL_LOOP();
    const bool loops = first >= 1 && first <= last;
    return loops && id > last ? first + (id - last) % (last - first + 1) : id;
}

// Replaying an earlier level leaves the progress alone, but still adds to the finish count and can
// better the record. Best time and best score are kept independently, so they may come from
// different plays.
void PlayerData::SetFinishedLevel(int id, int usetime, int score, int ispass) {
    AchieveManager& achievements = AchieveManager::instance();
    if (id >= GetCurLevelID()) {
        Preferences::SetInt(kProgressKey, id);
        achievements.TriggerEnter(AchievementType::LevelPass);
    }
    SaveLevelFinish();
    if (ispass != 1) return;

    PlayerLevelValue record = GetLevelState(id);
    if (record.usetime == -1 || usetime < record.usetime) record.usetime = usetime;
    if (score > record.maxscore) {
        if (const NewLevelValue* level = ConfigControl::instance().NewLevelConf().GetValueById(id)) {
            // Only the stars beyond the old record are reported: going from 1 star to 3 reports 2.
            // This must run before maxscore and ispass are overwritten below, because it compares
            // against their old values.
            const int gained = CommonFunc::GetStarNum(true, score, *level) -
                               CommonFunc::GetStarNum(record.IsPass(), record.maxscore, *level);
            if (gained > 0) achievements.TriggerEnter(AchievementType::AllStarNum, gained);
        }
        record.maxscore = score;
    }
    record.ispass = std::max(record.ispass, 1);
    // GetLevelState reads these four fields back by position, so the order must stay the same in
    // both places.
    Preferences::SetString(LevelKey(id),
                           fmt::format("{}_{}_{}_{}", id, record.usetime, record.maxscore, record.ispass));
}

PlayerLevelValue PlayerData::GetLevelState(int levelid) const {
    // A level 7 with no record reads as the text "7": the id is filled in, while the time stays -1
    // and score and pass stay 0. A field that is present but is not a number becomes 0.
    const std::string text = Preferences::GetString(LevelKey(levelid), std::to_string(levelid));
    const auto parts = Split(text, '_');
    PlayerLevelValue record;
    for (size_t i = 0; int* field : {&record.levelid, &record.usetime, &record.maxscore, &record.ispass})
        if (i < parts.size()) *field = ParseInt(parts[i++]).value_or(0);
    return record;
}

void PlayerData::SaveLevelFinish() {
    RedpacketSDKManager::Instance().reportLevel(AddToStoredCount(kFinishCountKey, 1));
}

int PlayerData::GetLevelFinish() const {
    return StoredCount(kFinishCountKey);
}

int PlayerData::GetAllStarNum() const {
    int stars = 0;
    // Summed anew from the saved records, with one store read for each level in the table.
    for (const NewLevelValue& level : ConfigControl::instance().NewLevelConf().GetAllValue()) {
        const PlayerLevelValue record = GetLevelState(level.id);
        stars += CommonFunc::GetStarNum(record.IsPass(), record.maxscore, level);
    }
    return stars;
}

void PlayerData::TestSetCurLv(int id) {
    // GetCurLevelID adds 1, so asking for level 10 saves 9. An id of 1 or less is ignored.
    if (id > 1) Preferences::SetInt(kProgressKey, id - 1);
}

int PlayerData::GetPlayerGold() const {
    return StoredCount(kGoldKey);
}

bool PlayerData::SetPlayerGold(int num, bool isdelay) {
    // With 100 gold, -100 passes and leaves 0, while -101 is refused. The smallest int is turned
    // away here as well, which matters because std::abs below could not represent its positive
    // value.
    if (num < -GetPlayerGold()) return false;
    AchieveManager::instance().TriggerEnter(num > 0 ? AchievementType::GoldGetNum : AchievementType::GoldSpendNum,
                                            std::abs(num));
    AddToStoredCount(kGoldKey, num);
    eventUpdateGold(num, isdelay);
    return true;
}

bool PlayerData::BuyDoubleState(std::string_view productId) const {
    // The mere presence of the key marks the product as used, whatever value it holds.
    return productId == kDoubledProduct && !Preferences::Has(kDoubleKey);
}

void PlayerData::SetDoubleState(std::string_view productId) {
    if (productId == kDoubledProduct) Preferences::SetInt(kDoubleKey, 1);
}

void PlayerData::SetVolumeState(bool state) {
    Preferences::SetFloat(kVolumeKey, state ? 1 : 0);
    UpdateVolume();
}

float PlayerData::GetVolume() const {
    return StoredVolume(kVolumeKey, 1);
}

void PlayerData::UpdateVolumeData(float volume) {
    using enum SoundLayer;
    // BGM is absent from this list because it follows its own saved value, through UpdateBGMData.
    for (const SoundLayer layer : {Sound, SoundOnce, SoundLeft, SoundRight, SoundLoop, SoundEffVol})
        SoundManager::instance().SetVolumeByLayer(layer, volume);
}

void PlayerData::SetBGMState(bool state) {
    Preferences::SetFloat(kMusicKey, state ? 1 : 0);
    UpdateBGM();
}

float PlayerData::GetBGM() const {
    // Music is silent until a value has been saved, unlike the other sounds, which start at full
    // volume.
    return StoredVolume(kMusicKey, 0);
}

void PlayerData::UpdateBGMData(float volume) {
    SoundManager::instance().SetVolumeByLayer(SoundLayer::BGM, volume);
}

// Mutes the layers without touching the saved volumes, which is what lets OpenVolumeByAd bring
// them back: a player who had music switched off gets the sounds again but no music.
void PlayerData::CloseVolumeByAd() {
    UpdateVolumeData(0);
    UpdateBGMData(0);
}

void PlayerData::OpenVolumeByAd() {
    UpdateVolume();
    UpdateBGM();
}

void PlayerData::SaveLoginTime() {
    Preferences::SetString(kLoginKey, DateTimeText(Clock::Calendar()));
}

std::string PlayerData::GetLastLoginTime() const {
    return DateTimeText(StoredTime(kLoginKey));
}

int PlayerData::GetLoginTime() const {
    // Counts full spans of 24 hours, not changes of date: 47 hours give 1.
    return Saturated(std::chrono::duration_cast<std::chrono::days>(Clock::Calendar() - StoredTime(kLoginKey)).count());
}

bool PlayerData::GetGuideState(int guideId) const {
    // Guide 0 counts as done without a saved mark.
    return guideId == 0 || Preferences::GetInt(GuideKey(guideId)) == 1;
}

void PlayerData::SetGuideState(int guideId) {
    Preferences::SetInt(GuideKey(guideId), 1);
    eventUpdateGuideState();
}

int PlayerData::GetFreeProp() const {
    return StoredCount(kFreePropKey);
}

void PlayerData::SetFreeProp(int num) {
    AddToStoredCount(kFreePropKey, num);
}

void PlayerData::Initialize() {
    Beans = RedpacketSDKManager::Instance().getBeansAmount();
    RedpackedPointState = RedpacketSDKManager::Instance().isWithdrawRedotShow();
    Log::Info("红点状态{}", RedpackedPointState ? "True" : "False");
    // Takes the starting day without raising the day's events.
    day_ = DayOf(Clock::Calendar());
}

void PlayerData::UpdateDay() {
    // The new day is stored before the events go out, so the next look on the same date returns
    // early. If no day was stored yet, value_or(today) makes the two equal and nothing is raised.
    const std::chrono::local_days today = DayOf(Clock::Calendar());
    // A clock set back is a change of day too: what a screen shows follows the calendar, whichever way it moves.
    if (std::exchange(day_, today).value_or(today) == today) return;
    // The ladders come first so that screens redrawing on the two events below read the new
    // counts. A ladder ignores a clock that went back, so the events can also go out with the
    // counts unchanged.
    UpdateAdCount();
    UpdateShopAdCount();
    eventUpdateSign();
    eventDayChange();
}

void PlayerData::UpdateBeansNum(const BeansAddData& data) {
    Beans = data.userAmount;
    OnBeansChange(Beans);
}

void PlayerData::UpdateRedpackedPointState(bool state) {
    RedpackedPointState = state;
    OnRedpackedPointChange(state);
}

}  // namespace gr
