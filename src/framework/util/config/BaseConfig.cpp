/*
 * Fills one row object from text cells and then checks its key; a cell that does not convert keeps
 * OnParseAfter from running, while an empty key is only logged.
 */
#include "framework/util/config/BaseConfig.h"

#include "engine/core/reflect/Describe.h"
#include "framework/util/config/ObjectExtension.h"

namespace gr {

DESCRIBE(BaseConfig, void, id, name, Key);

bool BaseConfig::Parse2Map(const TextRow& map) {
    if (!OnParse(map)) return false;
    OnParseAfter();
    return true;
}

bool BaseConfig::OnParse(const TextRow& map) {
    if (!ObjectExtension::SetValue(*this, map)) return false;
    ObjectExtension::RequireKey(Types::Get(typeid(*this)), Key());
    return true;
}

}  // namespace gr
