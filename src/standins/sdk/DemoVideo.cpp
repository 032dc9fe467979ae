/*
 * Adds up frame time until `seconds` is reached, then ends the video as watched.
 */
#include "standins/sdk/DemoVideo.h"

#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gr {

DESCRIBE(DemoVideo, Component, seconds, countdown, progress, OnClickedCancel);

void DemoVideo::OnUpdate() {
    elapsed_ += Clock::Delta();
    // The cast drops the fraction: of 3 seconds, 0.5 elapsed shows 3 and 2.9 shows 1.
    countdown->SetNumber(seconds - static_cast<int>(elapsed_));
    progress->fillAmount = elapsed_ / seconds;
    if (elapsed_ >= seconds) End(true);
}

void DemoVideo::End(bool watched) {
    object().DestroyNow();
    onEnd(watched);
}

}  // namespace gr
