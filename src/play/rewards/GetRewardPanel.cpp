/*
 * Writes language text 60 as the title and text 61, with the first argument put into it, as the
 * content on each opening.
 */
#include "play/rewards/GetRewardPanel.h"

#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "framework/text/LanguageManager.h"

namespace gr {

DESCRIBE(GetRewardPanel, BasePanel, text_title, text_content);

void GetRewardPanel::OnOpenPanel(const PanelArgs& obj) {
    text_title->text = LanguageManager::GetText(60);
    text_content->text = Format(LanguageManager::GetText(61), obj.Text(0));
}

}  // namespace gr
