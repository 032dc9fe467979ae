#pragma once

#include <string>
#include <vector>

#include "framework/BaseArchive.h"

namespace gr {

struct KeyValue {
    /// The text's number, in decimal.
    std::string id;
    std::string value;
};

/// The texts of one language.
struct LanguageConfig : BaseArchive<LanguageConfig> {
    std::string class_name;
    std::vector<KeyValue> dataMaps;

    /// "null", with a warning, for an id that no row has.
    const std::string& GetTextById(std::string_view id) const;
};

}  // namespace gr
