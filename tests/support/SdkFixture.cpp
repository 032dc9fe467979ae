/*
 * Sets up the red-packet overlay in a small scene and lets a test act as the other side of the
 * SDK: it sends in JSON messages, then looks at the calls recorded by `recorder_` and at what the
 * screen shows. Boot must come first, because TakeCalls reads that recorder and the lookups search
 * the open panels. Shown does the searching for TextAt and Click.
 */
#include "support/SdkFixture.h"

#include "data/player/PlayerData.h"
#include "monetization/sdk/RedpacketSDKManager.h"
#include "monetization/views/overlay/RedpacketMainUI.h"
#include "shell/views/UIManager.h"

namespace gr {

void SdkFixture::Boot() {
    // The old recorder goes before the restart and a new one comes after it, so none spans two
    // runs.
    recorder_.reset();
    Restart();
    recorder_.emplace();
    Scene::Spawn("Scene/Sdk", Scene::Spawn("Scene/Interface"));
    RedpacketSDKManager::Instance().Initialize();
    PlayerData::instance().Initialize();
    UIManager::Instance()->Open(RedpacketMainUI::NAME);
    // Both results are dropped, so that a test sees no calls or log lines from the start itself.
    TakeCalls();
    TakeLog();
}

void SdkFixture::SendText(std::string text) {
    config.java->Send({std::string(kSdkReceiverObject), std::string(kSdkReceiverMethod), std::move(text)});
    Frames();
}

// The payload goes in without quotes and must be JSON itself, such as `{}` or `"text"`; the action
// gets its quotes here but no escaping.
void SdkFixture::Send(std::string_view action, std::string_view payload) {
    SendText(fmt::format(R"({{"action":"{}","jsonData":{}}})", action, payload));
}

std::vector<std::string> SdkFixture::TakeCalls() {
    std::vector<std::string> calls;
    for (const Json& call : recorder_->Take())
        calls.push_back(call["method"].get<std::string>() + DumpJson(call["args"]));
    return calls;
}

SceneObject* SdkFixture::Shown(std::string_view pathEnd) {
    SceneObject* found = nullptr;
    Scene::Find("PanelParent")->ForEachInTree([&](SceneObject& each) {
        // The slash makes the match begin at a whole name: "Close" finds ".../Close" but not
        // ".../AutoClose".
        if (!found && each.active() && !each.collapsed() && each.path().ends_with(fmt::format("/{}", pathEnd)))
            found = &each;
    });
    return found;
}

std::string SdkFixture::TextAt(std::string_view pathEnd) {
    const SceneObject* label = Shown(pathEnd);
    return label ? label->Get<Text>()->text : "(hidden)";
}

void SdkFixture::Click(std::string_view pathEnd) {
    const SceneObject* button = Shown(pathEnd);
    ASSERT_TRUE(button) << pathEnd;
    button->Get<Button>()->onClick();
}

std::vector<std::string> SdkFixture::Texts() {
    std::vector<std::string> texts;
    for (const Text* label : Scene::Find("PanelParent")->GetAllInChildren<Text>()) texts.push_back(label->text);
    return texts;
}

}  // namespace gr
