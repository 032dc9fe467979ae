/*
 * Plays one video card at a time and reports its course through DemoPost. showAd answers a full
 * view with "ad_over", while other callers of PlayVideo pass their own reward.
 */
#include "standins/sdk/DemoZqAdSdk.h"

#include "engine/core/reflect/Describe.h"
#include "shell/panels/UIPanelManager.h"
#include "standins/sdk/DemoPost.h"
#include "standins/sdk/DemoVideo.h"

namespace gr {

DESCRIBE(DemoZqAdSdk, void, showAd, onGameWindowShow, onGameWindowClose);

void DemoZqAdSdk::showAd(const std::string& adConfig) {
    const std::optional<AdConfig> config = ReadSdkRecord<AdConfig>(adConfig);
    if (!config) return DemoPost::SendText(CallBackType::ad_error);
    // The config is captured by value, because the video ends long after this call has returned.
    PlayVideo(*config, {this, [config] { DemoPost::Send(CallBackType::ad_over, *config); }});
}

void DemoZqAdSdk::PlayVideo(const AdConfig& config, Callback<> onWatched) {
    // Nothing here resets `video_`, so this relies on the Ref turning false once the card is
    // destroyed.
    if (video_) return DemoPost::Send(CallBackType::ad_cd, config);
    const SceneObject* card = Scene::Spawn("Standins/DemoVideo", &UIPanelManager::instance().PanelParent());
    if (!card) return DemoPost::Send(CallBackType::ad_error, config);

    DemoPost::Send(CallBackType::ad_play, config);
    video_ = card->Get<DemoVideo>();
    video_->onEnd = {this, [config, onWatched](bool watched) {
                         if (watched)
                             onWatched();
                         else
                             DemoPost::Send(CallBackType::ad_error, config);
                     }};
}

}  // namespace gr
