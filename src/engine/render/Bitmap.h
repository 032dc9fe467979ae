#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Math.h"

namespace gr {

/// A picture read back from the graphics device: RGBA bytes, top row first.
struct Bitmap {
    IVec2 size;
    std::vector<uint8_t> bytes;

    /// The pixel `x` from the left and `y` from the top.
    Color At(int x, int y) const;
    /// Without alpha. False, with a log line, if the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
};

}  // namespace gr
