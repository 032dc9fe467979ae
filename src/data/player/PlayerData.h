#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/levels/LevelEnums.h"
#include "data/player/GiftLadder.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "framework/singleton/SingleInstance.h"

namespace gr {

struct BeansAddData;

/// One big level's saved record.
struct PlayerLevelValue {
    int levelid = 0;
    /// The best play time in milliseconds, or -1.
    int usetime = -1;
    int maxscore = 0;
    int ispass = 0;

    bool IsPass() const { return ispass == 1; }
};

/// What the player owns of one ball skin.
struct BulletState {
    int skinId = 0;
    bool isUnlock_Skin = false;
    bool isUnlock_Effect = false;
    /// Its shop group.
    int skinType = 0;
    /// The achievement that unlocks it, or "-1".
    std::string achieveId = "-1";
};

/// Every saved value of the player. Each is written to the preference store the moment it changes.
class PlayerData : public SingleInstance<PlayerData> {
public:
    /// Owned from the start.
    static constexpr int DefaultSkinId = 1;

    /// The change, and whether the counter should wait for a coin flight before it shows it.
    static inline Event<int, bool> eventUpdateGold;
    static inline Event<> eventUpdateSkinSpend;
    static inline Event<> eventUpdateSkinTip;
    static inline Event<> eventUpdateAdCount;
    static inline Event<> eventUpdateShopAdCount;
    /// Also when a new calendar day begins, which can make a sign-in claimable.
    static inline Event<> eventUpdateSign;
    static inline Event<> eventUpdateGuideState;
    /// A new calendar day has begun while the game runs; the video-gift ladders have started over and
    /// `eventUpdateSign` is raised with it. Every screen that shows a day's state follows it.
    static inline Event<> eventDayChange;

    // --- Levels

    /// The big level to play next.
    int GetCurLevelID() const;
    /// The same, but past LEVEL_MAX one of the levels that repeat.
    int GetLoopedLevelID() const;
    /// Records a finished big level; `usetime` is milliseconds.
    void SetFinishedLevel(int id, int usetime, int score, int ispass);
    PlayerLevelValue GetLevelState(int levelid) const;
    /// Counts one more won level, replays too, and tells the SDK.
    void SaveLevelFinish();
    int GetLevelFinish() const;
    int GetAllStarNum() const;
    void TestSetCurLv(int id);

    // --- Gold

    int GetPlayerGold() const;
    /// Adds `num`. False, and nothing happens, for a spend that the gold does not cover.
    bool SetPlayerGold(int num, bool isdelay);
    bool BuyDoubleState(std::string_view productId) const;
    void SetDoubleState(std::string_view productId);

    // --- Sound

    void SetVolumeState(bool state);
    bool GetVolumeState() const { return GetVolume() > 0; }
    float GetVolume() const;
    void UpdateVolume() { UpdateVolumeData(GetVolume()); }
    void UpdateVolumeData(float volume);
    void SetBGMState(bool state);
    bool GetBGMState() const { return GetBGM() > 0; }
    float GetBGM() const;
    void UpdateBGM() { UpdateBGMData(GetBGM()); }
    void UpdateBGMData(float volume);
    void CloseVolumeByAd();
    void OpenVolumeByAd();

    // --- Login and tutorial

    void SaveLoginTime();
    std::string GetLastLoginTime() const;
    /// Whole days since the last login.
    int GetLoginTime() const;
    bool GetGuideState(int guideId) const;
    void SetGuideState(int guideId);
    /// Free uses of the ring replace.
    int GetFreeProp() const;
    /// Adds to them.
    void SetFreeProp(int num);

    // --- Ball skins

    /// In the skin table's order.
    const std::vector<BulletState>& allskin_bullet() { return Skins().states; }
    /// The ids of the owned skins and effects, in the order of unlocking.
    const std::vector<int>& stateSkinData() { return Skins().skinIds; }
    const std::vector<int>& stateEffectData() { return Skins().effectIds; }
    int GetSkinBullet() const;
    /// Equips a ball. One that is not owned is on try-out: the owned ball it replaces is kept to come back to.
    void SetSkinBullet(int id);
    /// A skin that the table lacks is locked.
    BulletState SkinIsUnlock_Bullet(int skinid);
    // These two answer whether it was bought, and show a toast when the gold does not do.
    bool BuySkin_Bullet(int skinid);
    bool BuySkinEffect_Bullet(int skinid);
    void UnlockSkin_Bullet(int skinid);
    void UnlockSkin_BulletEffect(int skinid);
    void FreeAddBullet(int skinid);
    bool EnoughBuySkinBullet();
    /// Ends a try-out: a ball that is not owned gives way to the owned ball equipped before it, or to the first skin.
    /// An owned ball stays.
    void ResetTryOut();
    /// Grants every skin whose achievement is completed.
    void UpdateAllBullet();
    void AddSkinAdSpeed_Bullet(int skinid, int speed);
    int GetSkinAdSpeed_Bullet(int skinid) const;

    /// The skins that wait for a new-skin tip, oldest first.
    const std::vector<int>& needTipsIds();
    bool IsTipNewSkinId(int skinid) { return std::ranges::count(needTipsIds(), skinid) > 0; }
    bool GetNeedTipSkin() { return !needTipsIds().empty(); }
    /// 0 when there is none.
    int GetLastTipSkin() { return GetNeedTipSkin() ? needTipsIds().back() : 0; }
    void SetNeedTipSkin(bool state, int skinid);
    /// Makes the next try-out popup announce its skin instead, if that is in the tip list.
    bool needOpenNewSkin = false;
    bool NeedOpenNewSkin() const { return needOpenNewSkin; }
    void ResetNeedOpenNewSkin() { needOpenNewSkin = false; }

    // --- Video gifts of the gold store, and of the skin shop (see GiftLadder)

    bool CanGetAdGift() { return storeLadder_.CanGetGift(); }
    int GetAdGift() { return storeLadder_.Claim(); }
    int GetCurCoinAdNum() { return storeLadder_.NextGold(); }
    int GetCoinAdNeedTime() { return storeLadder_.wait(); }
    void UpdateNeedTime() { storeLadder_.Tick(); }
    int idx_AdCount() { return storeLadder_.count(); }
    void UpdateAdCount() { storeLadder_.ApplyDayChange(); }
    std::string Last_AdTime() { return DateTimeText(storeLadder_.lastSave()); }
    void IniCoinAdProgress() { storeLadder_.Load(); }
    void SaveCoinAdProgress() { storeLadder_.Save(); }

    bool CanGetShopAdGift() { return shopLadder_.CanGetGift(); }
    int GetShopAdGift() { return shopLadder_.Claim(); }
    int GetCurCoinShopAdNum() { return shopLadder_.NextGold(); }
    int GetCoinShopAdNeedTime() { return shopLadder_.wait(); }
    void UpdateShopNeedTime() { shopLadder_.Tick(); }
    int idx_ShopAdCount() { return shopLadder_.count(); }
    void UpdateShopAdCount() { shopLadder_.ApplyDayChange(); }
    std::string Last_ShopAdTime() { return DateTimeText(shopLadder_.lastSave()); }
    void IniCoinShopAdProgress() { shopLadder_.Load(); }
    void SaveCoinShopAdProgress() { shopLadder_.Save(); }

    // --- Sign-in. Its days advance by claims, at most one to a calendar day.

    bool CanGetSign() const;
    /// The day to claim, from 1, or, while none is due, the one claimed last.
    int GetSignDayIdx() const;
    /// Marks today's claim. The caller pays the rewards.
    bool ReceiveAward();
    /// False once the last day is claimed.
    bool CanShowDailyReward() const;

    // --- What a level is granted

    /// Draws whether one normal arc turns to gold, and counts it if so.
    bool IsGoldArc(int levelid);
    int GetGoldArc() const;
    void SetGoldArc();
    /// Draws whether the level shows a cube.
    bool IsPropCube(int levelid) const;
    /// Draws the cube's kind, each once in three, and counts the cube.
    CubePropType GetCubePropType();
    int GetPropCube() const;
    void SetPropCube();
    /// Whether the level has a gold centre that is not taken yet.
    bool IsGoldCenter(int levelid) const;
    int GetGoldCenter(int levelid) const;
    void SetGoldCenter(int levelid);

    // --- What the SDK last said; not saved

    int Beans = 0;
    bool RedpackedPointState = false;
    Event<int> OnBeansChange;
    Event<bool> OnRedpackedPointChange;

    void Initialize();
    /// Looks at the calendar, once a second for the life of the game, and raises the day's events when the day is new.
    void UpdateDay();
    void UpdateBeansNum(const BeansAddData& data);
    void UpdateRedpackedPointState(bool state);

private:
    struct SkinStates {
        std::vector<BulletState> states;
        std::vector<int> skinIds;
        std::vector<int> effectIds;
    };

    SkinStates& Skins();
    BulletState* FindSkin(int skinid);
    /// Takes the gold, or says that it cannot.
    bool Pay(int price);

    std::optional<SkinStates> _allskin_bullet;
    std::optional<std::vector<int>> _needTipsIds;
    /// The calendar day last looked at.
    std::optional<std::chrono::local_days> day_;
    GiftLadder storeLadder_{{"key_AdTime", "key_AdCount", "key_GetCoinAdNeedTime"}, eventUpdateAdCount};
    GiftLadder shopLadder_{{"key_ShopAdTime", "key_ShopAdCount", "key_GetCoinShopAdNeedTime"}, eventUpdateShopAdCount};
};

}  // namespace gr
