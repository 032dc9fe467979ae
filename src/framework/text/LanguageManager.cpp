/*
 * Loads a language's table when the component wakes or on request, and lets ids in JSON be numbers
 * or strings.
 */
#include "framework/text/LanguageManager.h"

#include "data/AppConst.h"
#include "engine/core/Json.h"
#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(LanguageManager, Component, GetTextById, UpdateLanguage, GetText, conf);

void LanguageManager::TextId::ReadJson(const Json& json, ReadContext& context) {
    // The number 13 becomes "13", as lookups compare ids as strings.
    if (json.is_number_integer())
        text = DumpJson(json);
    else
        gr::ReadJson(text, json, context);
}

void LanguageManager::TextId::WriteJson(Json& json) const {
    json = text;
}

void LanguageManager::OnWake() {
    // This override replaces the base's step, so the instance must be registered by hand.
    SingletonMono::OnWake();
    UpdateLanguage(AppConst::CurLanguage());
}

void LanguageManager::UpdateLanguage(SystemLanguage language) {
    LanguageConfig::SetAutoWriteSingle(false);
    conf = LanguageConfig::LoadArchiveJson(fmt::format("LanguageConfig_{}", EnumName(language)));
}

}  // namespace gr
