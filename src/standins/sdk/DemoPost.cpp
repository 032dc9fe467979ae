/*
 * Queues messages with a due time and hands them to the Java bridge from the frame update.
 */
#include "standins/sdk/DemoPost.h"

#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"
#include "engine/platform/Java.h"
#include "framework/text/LanguageManager.h"

namespace gr {

DESCRIBE(DemoPost, Component);

const std::string& TextOf(DemoText text) {
    return LanguageManager::GetText(static_cast<int>(text));
}

void DemoPost::SendText(std::string_view action, std::string_view payload) {
    // The payload goes in unquoted, so it must be valid JSON itself.
    instance().letters_.push_back(
        {Clock::RealNow() + kDelay, fmt::format(R"({{"action":"{}","jsonData":{}}})", action, payload)});
}

void DemoPost::OnUpdate() {
    // The delay is the same for all, so the front letter is due first.
    for (; !letters_.empty() && letters_.front().due <= Clock::RealNow(); letters_.pop_front())
        Java::Get().bridge().Send(
            {std::string(kSdkReceiverObject), std::string(kSdkReceiverMethod), std::move(letters_.front().text)});
}

}  // namespace gr
