#pragma once

#include "framework/text/LanguageManager.h"

namespace gr {

class Text;

/// Fills a label from the language table each time it becomes active: `"TextTool": {"id": 13}`. It can also switch the
/// font, its size and two objects by language; what is not set is left alone.
class TextTool : public Component {
public:
    LanguageManager::TextId id = "";
    /// By default the label on the same object.
    Ref<Text> text;
    std::string fontname_chinese;
    int fontsize_chinese = 0;
    std::string fontname_english;
    int fontsize_english = 0;
    Ref<SceneObject> obj_chinese;
    Ref<SceneObject> obj_english;

    void UpdateLanguage();
    void SetTextValue(std::string content);

private:
    void OnEnable() override { UpdateLanguage(); }
    Text* Label();
};

}  // namespace gr
