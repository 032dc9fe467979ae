#pragma once

#include <filesystem>

namespace gr {

/// Designs the big levels `first` to `last` anew, tunes each by playing it, and writes them into the two level tables
/// in `tableFolder`. All other rows stay as they are.
bool LayOutLevels(const std::filesystem::path& tableFolder, int first, int last);

}  // namespace gr
