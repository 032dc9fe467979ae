#pragma once

#include "engine/platform/Device.h"
#include "framework/singleton/SingletonMono.h"
#include "framework/text/LanguageConfig.h"

namespace gr {

/// Looks texts up by number in the table of the game's language, which it loads when it wakes.
class LanguageManager : public SingletonMono<LanguageManager> {
public:
    /// A text's number, given as such or in decimal.
    struct TextId {
        TextId(int number = 0) : text(std::to_string(number)) {}
        TextId(const std::convertible_to<std::string_view> auto& decimal) : text(decimal) {}

        void ReadJson(const Json& json, ReadContext& context);
        void WriteJson(Json& json) const;

        std::string text;
    };

    const std::string& GetTextById(const TextId& id) const { return conf.GetTextById(id.text); }
    static const std::string& GetText(const TextId& id) { return instance().GetTextById(id); }

    /// Loads another language's table. The game's language stays what it is.
    void UpdateLanguage(SystemLanguage language);

private:
    DESCRIBED

    void OnWake() override;

    LanguageConfig conf;
};

}  // namespace gr
