#include "shell/guide/GuideManager.h"

#include "data/player/PlayerData.h"
#include "data/tables/ConfigControl.h"
#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "framework/time/Scheduler.h"
#include "monetization/views/overlay/RedpacketMainUI.h"
#include "shell/guide/GuidePanel.h"
#include "shell/panels/UIPanelManager.h"
#include "shell/views/UIManager.h"

namespace gr {
namespace {

void AppendOnce(std::vector<int>& ids, int id) {
    if (std::ranges::count(ids, id) == 0) ids.push_back(id);
}

/// The overlay lies beneath the level's own controls; every other red-packet view covers the level.
bool LevelCovered() {
    const UIManager* views = UIManager::Instance();
    return views && views->AnyShowingBut(RedpacketMainUI::NAME);
}

/// The presses that a step teaches, and lets through. Every other step lets none.
bool Teaches(int guideId, PlayPress press) {
    using enum PlayPress;
    switch (guideId) {
        case GuideId::kFire:
            return press == Fire;
        // Its lit bar holds the three props of the charge.
        case GuideId::kSkill:
            return press == OneArc || press == OneCircle || press == Continuous;
        // The press that ends it fires.
        case GuideId::kHoldFire:
            return press == Fire;
        case GuideId::kReplace:
            return press == Replace;
        default:
            return false;
    }
}

}  // namespace

DESCRIBE(GuideManager, void, GuideList, DelayList, ShowGuide, CloseGuide, WithdrawGuide, NextGuide, UpdateGuideList,
         guideCamera, StepsDue, StepsOpened, ChargeRuns, paused_, covered_, playing_, opening_, due_);

GuideManager::GuideManager() {
    // A manager made afresh takes over: each one hands the news to whichever is current.
    UIManager::eventShownChanged.Add(this, [] { GuideManager::instance().ViewsChanged(); });
    covered_ = pauseHeld_ = paused_ = LevelCovered();
}

void GuideManager::ShowGuide(int guideId, Condition holds) {
    if (holds) conditions_[guideId] = std::move(holds);
    GuideList.push_back(guideId);
    if (!Panel()) NextGuide();
}

void GuideManager::CloseGuide(int guideId) {
    GuidePanel* panel = Panel();
    if (!panel || panel->GetCurGuideIdx() != guideId) return;
    PlayerData::instance().SetGuideState(guideId);
    GoOn();
}

void GuideManager::GoOn() {
    UpdateGuideList();
    if (NextGuide()) return;
    if (GuidePanel* panel = Panel()) panel->ClosePanel();
}

void GuideManager::WithdrawGuide(int guideId) {
    std::erase(GuideList, guideId);
    std::erase(DelayList, guideId);
    std::erase(due_, guideId);
    GuidePanel* panel = Panel();
    if (!panel || panel->GetCurGuideIdx() != guideId) return;
    if (!NextGuide()) panel->ClosePanel();
}

bool GuideManager::NextGuide() {
    if (paused_ || !playing_ || opening_) return false;
    // The steps that the opening asked for hold the fire, so they go before whatever else came up meanwhile.
    std::ranges::stable_partition(GuideList, [this](int id) { return std::ranges::count(due_, id) > 0; });
    while (!GuideList.empty())
        if (ExamGuide()) return true;
    SetGuideCamera(false);
    return false;
}

bool GuideManager::ExamGuide() {
    const int id = GuideList.front();
    GuideList.erase(GuideList.begin());
    // Shown, dropped or held back, it no longer holds the fire: a step held back cannot show before another ends.
    std::erase(due_, id);

    const PlayerData& player = PlayerData::instance();
    if (player.GetGuideState(id)) return false;
    // What it would say is no longer so: it goes, not done, and may be asked again.
    if (!Holds(id)) return false;
    const GuideValue* step = ConfigControl::instance().GuideConf().GetValueById(id);
    if (!step) {
        Log::Warning("GuideConfig, row {}: missing, so the step is skipped", id);
        // The second small level refuses to fire until this one is done.
        if (id == GuideId::kCenter) PlayerData::instance().SetGuideState(id);
        return false;
    }
    if (!player.GetGuideState(step->preid)) {
        AppendOnce(DelayList, id);
        return false;
    }
    ++opened_;
    UIPanelManager::instance().OpenPanel(PanelName::GuidePanel, {id});
    return true;
}

void GuideManager::UpdateGuideList() {
    for (const int id : std::exchange(DelayList, {})) AppendOnce(GuideList, id);
}

void GuideManager::SetPaused(bool paused) {
    pausedByPanel_ = paused;
    Hold(pausedByPanel_ || covered_);
}

void GuideManager::ViewsChanged() {
    const bool covered = LevelCovered();
    if (covered == std::exchange(covered_, covered)) return;
    Hold(pausedByPanel_ || covered_);
}

void GuideManager::Hold(bool held) {
    pauseHeld_ = held;
    if (!held) return Scheduler::Instance().AddFrame(1, false, {this, &GuideManager::Resume});
    paused_ = true;
    GuidePanel* panel = Panel();
    if (!panel) return;
    // It would cover the panel or view that holds the level; it has not been read, so it comes back. Until it has, the
    // game beneath waits for it as for the opening's steps: a view does not pause the level, and a running charge
    // would be spent beneath it.
    if (const int id = panel->GetCurGuideIdx()) {
        GuideList.insert(GuideList.begin(), id);
        AppendOnce(due_, id);
    }
    panel->ClosePanel();
}

void GuideManager::Resume() {
    if (pauseHeld_ || !std::exchange(paused_, false)) return;
    if (!Panel()) NextGuide();
}

void GuideManager::HoldForOpening(bool held) {
    opening_ = held;
    if (!held && !Panel()) NextGuide();
}

void GuideManager::PlayStarted() {
    playing_ = true;
    if (!Panel()) NextGuide();
}

void GuideManager::PlayStopped() {
    playing_ = false;
    // A level left in the middle of its opening does not finish it.
    opening_ = false;
    GuideList.clear();
    DelayList.clear();
    due_.clear();
    // Whichever step shows is about play that has ended.
    if (const int id = Showing()) WithdrawGuide(id);
}

void GuideManager::ExpectSteps(std::span<const int> guideIds) {
    const PlayerData& player = PlayerData::instance();
    for (const int id : guideIds)
        if (!player.GetGuideState(id)) AppendOnce(due_, id);
}

// --- The gate of play

int GuideManager::Showing() {
    const GuidePanel* panel = Panel();
    return panel ? panel->GetCurGuideIdx() : 0;
}

bool GuideManager::Allows(PlayPress press) const {
    if (const int id = Showing()) return Teaches(id, press);
    return due_.empty() && Clock::RealNow() >= heldUntil_;
}

bool GuideManager::Admit(PlayPress press, const std::function<void()>& act) {
    if (!Allows(press)) return false;
    const int taught = Showing();
    act();
    // Done by doing what it asks, after the press has acted: held fire then stops for what opens next.
    if (taught) CloseGuide(taught);
    return true;
}

bool GuideManager::HoldGoesOn(int opened) const {
    return opened == opened_ && ChargeRuns();
}

bool GuideManager::ChargeRuns() const {
    return due_.empty() && !Showing();
}

bool GuideManager::Holds(int guideId) const {
    const auto found = conditions_.find(guideId);
    return found == conditions_.end() || !found->second || found->second();
}

void GuideManager::StepEnded() {
    heldUntil_ = Clock::RealNow() + kReadSeconds;
}

Camera* GuideManager::guideCamera() {
    if (SceneObject* holder = _guideCamer ? nullptr : Scene::Find("Camera_guide")) _guideCamer = holder->Get<Camera>();
    return _guideCamer.get();
}

void GuideManager::SetGuideCamera(bool on) {
    if (Camera* camera = guideCamera()) camera->SetEnabled(on);
}

GuidePanel* GuideManager::Panel() {
    return dynamic_cast<GuidePanel*>(UIPanelManager::instance().GetPanel(PanelName::GuidePanel));
}

}  // namespace gr
