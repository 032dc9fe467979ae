#include "shell/guide/GuideManager.h"

#include "data/player/PlayerData.h"
#include "data/tables/ConfigControl.h"
#include "engine/core/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "framework/time/Scheduler.h"
#include "shell/guide/GuidePanel.h"
#include "shell/panels/UIPanelManager.h"

namespace gr {
namespace {

void AppendOnce(std::vector<int>& ids, int id) {
    if (std::ranges::count(ids, id) == 0) ids.push_back(id);
}

}  // namespace

DESCRIBE(GuideManager, void, GuideList, DelayList, ShowGuide, CloseGuide, WithdrawGuide, NextGuide, UpdateGuideList,
         guideCamera, StepsDue, paused_, playing_, opening_, due_);

void GuideManager::ShowGuide(int guideId) {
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
    if (GuidePanel* panel = Panel(); panel && panel->GetCurGuideIdx() == guideId) panel->ClosePanel();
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
    UIPanelManager::instance().OpenPanel(PanelName::GuidePanel, {id});
    return true;
}

void GuideManager::UpdateGuideList() {
    for (const int id : std::exchange(DelayList, {})) AppendOnce(GuideList, id);
}

void GuideManager::SetPaused(bool paused) {
    pauseHeld_ = paused;
    if (!paused) return Scheduler::Instance().AddFrame(1, false, {this, &GuideManager::Resume});
    paused_ = true;
    GuidePanel* panel = Panel();
    if (!panel) return;
    // It would cover the panel that paused the level; it has not been read, so it comes back.
    if (const int id = panel->GetCurGuideIdx()) GuideList.insert(GuideList.begin(), id);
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
    for (const int id : {GuideId::kHoldFire, GuideId::kSkill}) WithdrawGuide(id);
}

void GuideManager::ExpectSteps(std::span<const int> guideIds) {
    const PlayerData& player = PlayerData::instance();
    for (const int id : guideIds)
        if (!player.GetGuideState(id)) AppendOnce(due_, id);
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
