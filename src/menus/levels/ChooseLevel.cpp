/*
 * Keeps the chapter chooser's title, page dots and difficulty in step with its pager and toggles.
 * The title follows OnPageChanged, while the dots wait for OnMoveEnd. The difficulty is read from
 * the toggles when SetValue or UpdateLevel asks for it.
 */
#include "menus/levels/ChooseLevel.h"

#include "data/AppConst.h"
#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/text/LanguageManager.h"
#include "shell/components/PageViewHorizontal.h"

namespace gr {

DESCRIBE(ChooseLevelPageItem, Component, obj_choose, SetState);
DESCRIBE(ChooseLevelToggle, Component, label, color_false, OnValueChange);
DESCRIBE(ChooseLevel, Component, pageView, text_title, pageItems, toggles, groupCount, curConfigType, curGameType,
         SetValue, UpdateLevel, ChangeConfigType, ResetLevelConfigType, GetLevelConfigType, UpdateChapterTitle,
         UpdateCurPage);

void ChooseLevelToggle::OnStart() {
    object().Get<Toggle>()->onValueChanged.Add(this, [this](bool) { OnValueChange(); });
    // The event reports only later changes, so the first colour is set by hand.
    OnValueChange();
}

void ChooseLevelToggle::OnValueChange() {
    label->color = object().Get<Toggle>()->IsOn() ? kWhite : color_false;
}

void ChooseLevel::OnEnable() {
    ListenWhileEnabled(pageView->OnMoveEnd, &ChooseLevel::UpdateCurPage);
    ListenWhileEnabled(pageView->OnPageChanged, &ChooseLevel::UpdateChapterTitle);
}

void ChooseLevel::SetValue(GameType gametype) {
    curGameType = gametype;
    ChangeConfigType();
}

void ChooseLevel::ChangeConfigType() {
    const auto on = std::ranges::find_if(toggles, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
    // The position is the enum value, so the second toggle gives Hard. With none on, the last
    // choice stays.
    if (on != toggles.end()) curConfigType = static_cast<LevelConfigType>(on - toggles.begin());
}

void ChooseLevel::ResetLevelConfigType(LevelConfigType type) {
    for (int i = 0; i < std::ssize(toggles); ++i) {
        toggles[i]->SetOn(i == static_cast<int>(type));
        toggles[i]->object().SetActive(false);
    }
}

void ChooseLevel::UpdateChapterTitle(int idx) {
    constexpr int kTextChapter = 13;
    constexpr std::string_view kNumerals[] = {"一", "二", "三", "四", "五"};
    // Holds the title at the last chapter: page 5 of 3 chapters becomes index 2, shown as "三" or
    // 3.
    idx = std::min(idx, groupCount - 1);
    const std::string& format = LanguageManager::GetText(kTextChapter);
    // Chinese has numerals for five chapters; beyond them the number is left blank.
    if (AppConst::IsChinese())
        text_title->text = Format(format, idx >= 0 && idx < std::ssize(kNumerals) ? kNumerals[idx] : "");
    else
        text_title->text = Format(format, idx + 1);
}

void ChooseLevel::UpdateCurPage(int page) {
    for (int i = 0; i < std::ssize(pageItems); ++i) {
        // A single chapter needs no dots. With three, the first three show.
        pageItems[i]->object().SetActive(groupCount >= 2 && i < groupCount);
        pageItems[i]->SetState(i == page);
    }
}

}  // namespace gr
