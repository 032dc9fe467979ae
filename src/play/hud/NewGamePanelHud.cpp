/*
 * Plays the HUD in and out together with the stage's border and launcher, announces the tutorial
 * steps, and writes names, progress, time and ball count to the labels. Opening the HUD tells the
 * guide manager which steps to expect, and OpenEnd later asks for them; both read OpeningSteps, so
 * the two lists agree as long as the level has not changed in between. The texts are built from
 * the static curBigLevel and curlevelidx, which must be set before the labels are refreshed.
 */
#include "play/hud/NewGamePanel.h"

#include "engine/animation/Animator.h"
#include "engine/core/TextForms.h"
#include "engine/ui/Text.h"
#include "framework/text/LanguageManager.h"
#include "play/NewCircleControl.h"
#include "play/props/GameProp_Break.h"
#include "shell/guide/GuideManager.h"
#include "shell/panels/UIPanelManager.h"
#include "stage/camera/C3CameraControl.h"
#include "stage/launcher/C3PlayerControl.h"
#include "stage/path/C3LevelState.h"

namespace gr {
namespace {

constexpr int kProgressText = 35;
constexpr int kLevelText = 45;
constexpr int kBonusLevelText = 167;

}  // namespace

void NewGamePanel::SetGamePanel(bool state) {
    // A hidden HUD plays nothing, and leaves the gold counter where it is.
    const bool shown = animator_gamepanel->object().active();
    if (state) {
        // The clip asks for the steps at its end, and the HUD takes touches from its start.
        if (shown) GuideManager::instance().ExpectSteps(OpeningSteps());
        if (shown) animator_gamepanel->Play("gamepanel_open");
        C3CameraControl::instance().PlayBorderOpen();
        C3PlayerControl::instance().PlayIn();
        return;
    }
    // At rest the HUD is already out of sight, so only the gold counter is sent away and no
    // closing clip is played.
    if (shown && animator_gamepanel->state() == "gamepanel_idle")
        CloseGameGold();
    else if (shown)
        animator_gamepanel->Play("gamepanel_close");
    C3CameraControl::instance().PlayBorderClose();
    C3PlayerControl::instance().PlayOut();
}

std::span<const int> NewGamePanel::OpeningSteps() {
    using namespace GuideId;
    // Static, because the returned span points into these arrays and must outlive the call.
    // Outside the first big level no case matches and the span is empty, so loops over it do
    // nothing.
    static constexpr int kSecond[] = {kSpeedUp}, kFirst[] = {kScore, kStock}, kZeroth[] = {kCenter, kRing, kFire};
    if (InTutorial(2)) return kSecond;
    if (InTutorial(1)) return kFirst;
    if (InTutorial(0)) return kZeroth;
    return {};
}

void NewGamePanel::OpenEnd() {
    for (const int id : OpeningSteps()) GuideManager::instance().ShowGuide(id);
}

void NewGamePanel::UpdateBulletNum() {
    const std::string count =
        GameProp_Break::IsContinuous ? "<size=50>∞</size>" : std::to_string(C3PlayerControl::instance().GetBallNum());
    // Compared before the labels are overwritten: the clip plays when the shown text really
    // changes, and a refresh with the same count stays still. The first label stands for the whole
    // list.
    if (animator_bulletnum && !text_bulletnum.empty() && text_bulletnum[0]->text != count)
        animator_bulletnum->Play("bulletnum_play");
    for (const Ref<Text>& counter : text_bulletnum) counter->text = count;
}

void NewGamePanel::UpdateLevelName() {
    const bool bonus = IsBonusLevel(curBigLevel);
    Text_finishedLevel->text =
        bonus ? LanguageManager::GetText(kBonusLevelText) : Format(LanguageManager::GetText(kLevelText), curBigLevel);
    text_LevelName->text = bonus ? "" : Text_finishedLevel->text;
}

void NewGamePanel::UpdateLevelProgress() {
    const bool bonus = IsBonusLevel(curBigLevel);
    const std::string& format = LanguageManager::GetText(bonus ? kBonusLevelText : kProgressText);
    // The index counts from zero and the text from one: big level 3 at index 0 reads "3-1". The
    // level state also gets the bare index.
    C3LevelState::instance().UpdateLevelProgress(Format(format, curBigLevel, curlevelidx + 1), curlevelidx);
    text_level->text = bonus ? format : Format("{0}-{1}", curBigLevel, curlevelidx + 1);
}

void NewGamePanel::ResetTime() {
    curtime = 0;
    cubeOffered_ = false;
    for (const Ref<Text>& label : text_usetime)
        if (label) label->text = "00:00";
}

void NewGamePanel::OnClickedExpediteDown() {
    NewCircleControl::instance().SetExpediteState(true);
}

// Undoes OnClickedExpediteDown; the button's release handler comes here too.
void NewGamePanel::ResetExpedite() {
    NewCircleControl::instance().SetExpediteState(false);
}

void NewGamePanel::OnClickedSkin() {
    UIPanelManager::instance().OpenPanel(PanelName::SkinPanel, {PanelName::NewGamePanel});
}

void NewGamePanel::OnClickedUseBall() {
    Log::Info("调用购买");
}

}  // namespace gr
