/*
 * Fills the achievements list from the two lists that AchieveManager keeps. The toggle decides
 * which one: OnChangeState writes its caption and passes the choice to ShowList, which sorts,
 * copies and hands the row count to the recycling list; UpdateLevelItem then fills the rows by
 * index. A completion event rebuilds the list, while a progress event leaves its order and members
 * as they are.
 */
#include "menus/achievements/AchievementPanel.h"

#include "data/achievements/AchieveManager.h"
#include "engine/core/reflect/Describe.h"
#include "engine/core/reflect/MoreValueTypes.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPoints.h"
#include "engine/ui/controls/ScrollBar.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/Recycler.h"
#include "framework/text/LanguageManager.h"
#include "menus/achievements/AchievementItem.h"

namespace gr {

DESCRIBE(AchievementPanel, BasePanel, content, scrollbar_achievement, btn_top, toggle_state, text_toggleState,
         text_allprogress, RectTrans_AchievenList, OnChangeState, ShowAllList, ShowUncompletedList, UpdateProgress,
         OnClickedTop, OnScrollbarChange, AchieveList, top_left, bottome_right, GetRectSize);

void AchievementPanel::OnEnable() {
    ListenWhileEnabled(AchieveManager::eventUpdateAchievenProgress,
                       &AchievementPanel::AchieveManager_eventUpdateAchievenProgress);
    ListenWhileEnabled(AchieveManager::eventShowCompleted, &AchievementPanel::AchieveManager_eventShowCompleted);
}

void AchievementPanel::OnOpenPanel(const PanelArgs&) {
    RectTrans_AchievenList->rect()->SetSize({530, 600});
    OnChangeState();
    UpdateProgress();
}

void AchievementPanel::OnChangeState() {
    const std::string& all = LanguageManager::GetText(58);
    const std::string& unfinished = LanguageManager::GetText(59);
    if (toggle_state->IsOn()) {
        text_toggleState->text = fmt::format("{0}/<color=#FFC324FF>{1}</color>", all, unfinished);
        ShowUncompletedList();
    } else {
        // The half in force is the coloured one: "all" while the toggle is off, "unfinished" while
        // it is on.
        text_toggleState->text = fmt::format("<color=#FFC324FF>{0}</color>/{1}", all, unfinished);
        ShowAllList();
    }
}

void AchievementPanel::ShowAllList() {
    ShowList(AchieveManager::instance().AchieveList, false);
}

void AchievementPanel::ShowUncompletedList() {
    ShowList(AchieveManager::instance().UncompletedList, true);
}

void AchievementPanel::ShowList(std::vector<AchievementInfo*>& entries, bool unfinishedOnly) {
    // Sorts the manager's own list in place, since entries is a reference; equal entries keep
    // their order. The copy below can then lose entries without touching the manager's.
    std::ranges::stable_sort(entries, AchieveManager::SortAchievement);
    AchieveList = entries;
    // A completion is announced while its entry is still among the uncompleted.
    if (unfinishedOnly)
        std::erase_if(AchieveList, [](auto* info) { return info->IsCompleted != AchievementState::Uncompleted; });
    // Set before Reset, so that a row shown by it is already filled from the new AchieveList. The
    // count must match that list, as UpdateLevelItem indexes it unchecked.
    content->onShowRow = {this, &AchievementPanel::UpdateLevelItem};
    content->Reset(static_cast<int>(AchieveList.size()));
}

void AchievementPanel::UpdateLevelItem(SceneObject& row, int index) {
    row.Get<AchievementItem>()->SetValue(*AchieveList[index]);
}

void AchievementPanel::UpdateProgress() {
    const AchieveManager& achievements = AchieveManager::instance();
    // Both numbers come from the manager, so the toggle does not affect them.
    text_allprogress->text = fmt::format("{0}/{1}", achievements.CompletedCount(), achievements.TotalAchieveCount());
}

void AchievementPanel::AchieveManager_eventUpdateAchievenProgress() {
    UpdateProgress();
    content->SetCount(content->count());
}

void AchievementPanel::AchieveManager_eventShowCompleted(const AchievementValue&) {
    OnChangeState();
    UpdateProgress();
}

Vec2 AchievementPanel::GetRectSize() const {
    // With abs the corners may lie either way round: (100, 900) and (630, 300) give (530, 600).
    return glm::abs(UiWorldToScreen(bottome_right->position()) - UiWorldToScreen(top_left->position()));
}

void AchievementPanel::OnClickedTop() {
    scrollbar_achievement->SetValue(1);
}

void AchievementPanel::OnScrollbarChange() {
    // The value 1 is the top, the same one that OnClickedTop sets, so a click there also hides the
    // button.
    btn_top->SetActive(scrollbar_achievement->Value() != 1);
}

}  // namespace gr
