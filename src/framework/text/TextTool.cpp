/*
 * Applies the current language to a label and to a pair of objects, of which one is shown and the
 * other hidden.
 */
#include "framework/text/TextTool.h"

#include "data/AppConst.h"
#include "engine/core/reflect/Describe.h"
#include "engine/ui/Text.h"

namespace gr {

DESCRIBE(TextTool, Component, id, text, fontname_chinese, fontsize_chinese, fontname_english, fontsize_english,
         obj_chinese, obj_english, UpdateLanguage, SetTextValue);

void TextTool::UpdateLanguage() {
    const bool chinese = AppConst::IsChinese();
    if (Text* label = Label()) {
        // An empty name or a font that does not load leaves the label's present font in place.
        if (const std::string& name = chinese ? fontname_chinese : fontname_english; !name.empty())
            if (auto font = Resources::Load<Font>("Font/" + name)) label->font = std::move(font);
        if (const int size = chinese ? fontsize_chinese : fontsize_english; size > 0) label->fontSize = size;
        // The test is for an empty string: a default-made TextId holds "0" and would be looked up.
        if (!id.text.empty()) label->text = LanguageManager::GetText(id);
    }
    if (obj_chinese) obj_chinese->SetActive(chinese);
    if (obj_english) obj_english->SetActive(!chinese);
}

void TextTool::SetTextValue(std::string content) {
    if (Text* label = Label()) label->text = std::move(content);
}

Text* TextTool::Label() {
    // Found on first need and then kept; a failed search is repeated at the next call.
    if (!text) text = object().Get<Text>();
    return text.get();
}

}  // namespace gr
