#pragma once

#include "framework/singleton/SingleInstance.h"
#include "monetization/sdk/SdkRecords.h"

namespace gr {

class DemoVideo;

/// Stands in for the SDK's advertising class.
class DemoZqAdSdk : public SingleInstance<DemoZqAdSdk> {
public:
    void showAd(const std::string& adConfig);
    void onGameWindowShow(int /*source*/, int /*mode*/) {}
    void onGameWindowClose(int /*source*/, int /*mode*/) {}

    /// Sends "ad_play", then "ad_error" if the video is cancelled. While one plays, another is refused with "ad_cd".
    void PlayVideo(const AdConfig& config, Callback<> onWatched);

private:
    Ref<DemoVideo> video_;
};

}  // namespace gr
