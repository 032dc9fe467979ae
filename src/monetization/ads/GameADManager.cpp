/*
 * Sends requests for rewarded videos to the SDK, turns its answers into events, and ticks the
 * waits of the two video gifts once a second. The placement's name goes out with the request and
 * comes back as the ad's id, which is how listeners recognise their own video. The waits
 * themselves live in PlayerData.
 */
#include "monetization/ads/GameADManager.h"

#include "data/player/PlayerData.h"
#include "engine/core/reflect/Describe.h"
#include "engine/platform/Device.h"
#include "monetization/sdk/RedpacketSDKManager.h"

namespace gr {

DESCRIBE(GameADManager, Component, bannerstate, IniAds, isOpenAd, IncludeAD, IncentiveAd, HasAwardVideoAD, IsAwardType,
         AwardADWaitTime, AwardShopADWaitTime, PlayAwardVideo, ShowAwardVideo, ShowAwardVideoCallBack,
         ShowInterstitialVideoAd, ShowBannerAd, HideBannerAd, UpdateBannerState, _isopenad, ShowAwardVideoFailCallBack);

void GameADManager::Initialize() {
    IniAds(false);
    // Start this once only: a second loop would lower the waits twice a second.
    StartRoutine(AwardADCountDown());
}

void GameADManager::IniAds(bool /*isgdpr*/) {
    const PlatformKind platform = Device::Facts().platform;
    // Elsewhere the method ends here, with no event raised and the banner state untouched.
    if (platform != PlatformKind::Android && platform != PlatformKind::IOS) return;
    SetOpenAd(false);
    bannerstate = true;
}

void GameADManager::SetOpenAd(bool open) {
    _isopenad = open;
    // Raised even when the value stays the same, so listeners must bear repeats.
    eventUpdateAdState();
}

int GameADManager::AwardADWaitTime() const {
    return PlayerData::instance().GetCoinAdNeedTime();
}

int GameADManager::AwardShopADWaitTime() const {
    return PlayerData::instance().GetCoinShopAdNeedTime();
}

void GameADManager::PlayAwardVideo(std::string_view eventtype) {
    eventUpdateAdState();
    ShowAwardVideo(eventtype);
}

void GameADManager::ShowAwardVideo(std::string_view scene) {
    const std::string placement(scene);
    RedpacketSDKManager::Instance().showAd(ToJsonText(AdConfig{placement, "reward_video", placement}));
}

void GameADManager::ShowAwardVideoCallBack(const AdConfig& adconfig) {
    eventUpdateAdState();
    eventAwardVideoCallBack(adconfig.ad_id);
}

Routine GameADManager::AwardADCountDown() {
    for (;;) {
        co_await RealSeconds(1);
        // A screen left open over midnight shows the new day when it begins.
        PlayerData::instance().UpdateDay();
        // The event marks the step to zero: a tick from 1 to 0 raises it once, and a wait already
        // at 0 skips the block.
        if (AwardADWaitTime() > 0) {
            PlayerData::instance().UpdateNeedTime();
            if (AwardADWaitTime() == 0) eventAwardADCountDown();
        }
        if (AwardShopADWaitTime() > 0) {
            PlayerData::instance().UpdateShopNeedTime();
            if (AwardShopADWaitTime() == 0) eventAwardShopADCountDown();
        }
    }
}

}  // namespace gr
