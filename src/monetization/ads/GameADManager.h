#pragma once

#include <string>

#include "engine/core/reflect/Enum.h"
#include "framework/singleton/SingletonMono.h"

namespace gr {

struct AdConfig;

// Placements. EnumName gives the id that the SDK and the listeners know each by.
BOOST_DEFINE_ENUM_CLASS(AwardAdType, failed, success, tryout, free, signin, gift, shop)
BOOST_DEFINE_ENUM_CLASS(InterstitialVideoAdType, end, noaction, setting, achievement)

/// The game's one door to advertising, of which it shows rewarded videos and nothing else. It also counts down the
/// waits of the two video gifts.
class GameADManager : public SingletonMono<GameADManager> {
public:
    static inline Event<> eventUpdateAdState;
    /// The wait of the gold store's gift, and of the skin shop's, has just ended.
    static inline Event<> eventAwardADCountDown;
    static inline Event<> eventAwardShopADCountDown;
    /// A video of the placement with that name was watched to its end.
    static inline Event<const std::string&> eventAwardVideoCallBack;

    void Initialize();
    void IniAds(bool isgdpr);

    bool isOpenAd() const { return _isopenad; }
    void SetOpenAd(bool open);
    bool IncludeAD() const { return true; }
    bool IncentiveAd() const { return true; }
    /// Whether a screen may offer a rewarded video at all.
    static bool VideosOffered() { return instance().IncludeAD() && instance().IncentiveAd(); }
    bool HasAwardVideoAD(std::string_view /*eventtype*/) const { return true; }
    static bool IsAwardType(std::string_view msg) { return ParseEnum<AwardAdType>(msg).has_value(); }

    /// Seconds until the gold store's gift, and the skin shop's, can be taken again.
    int AwardADWaitTime() const;
    int AwardShopADWaitTime() const;

    /// Asks for a rewarded video. One that fails or is cancelled is never answered.
    void PlayAwardVideo(std::string_view eventtype);
    void ShowAwardVideo(std::string_view scene);
    void ShowAwardVideoCallBack(const AdConfig& adconfig);
    void ShowAwardVideoFailCallBack(const AdConfig& /*adconfig*/) {}

    /// Marks where an interstitial could go. None is shown.
    void ShowInterstitialVideoAd(std::string_view /*eventtype*/) {}

    // No banner is shown either; these only note the wish.
    void ShowBannerAd(std::string_view /*eventtype*/, bool /*isbottom*/) { bannerstate = true; }
    void HideBannerAd() { bannerstate = false; }
    void UpdateBannerState() { bannerstate = true; }

private:
    DESCRIBED
    Routine AwardADCountDown();

    bool _isopenad = false;
    bool bannerstate = false;
};

}  // namespace gr
