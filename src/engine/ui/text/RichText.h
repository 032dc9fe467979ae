#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace gr {

struct RichCharacter {
    char32_t code;
    float size;
    std::optional<Color> color;
};

/// Reads UTF-8 with `<size=14>` and `<color=#FFC324>` spans into `characters`; `size` holds outside any span. Returns
/// what is wrong with the text, or nothing. A bad byte becomes "?" and a bad tag stays as it is written.
std::string_view ParseRichText(std::string_view text, float size, std::vector<RichCharacter>& characters);

/// The text as it reads, without its tags.
std::string PlainText(std::string_view text);

void AppendUtf8(std::string& text, char32_t code);

}  // namespace gr
