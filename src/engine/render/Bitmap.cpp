/*
 * Reads pixels out of the byte array and writes it as PNG, both counting on packed rows of four
 * bytes a pixel.
 */
#include "engine/render/Bitmap.h"

#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace gr {

Color Bitmap::At(int x, int y) const {
    // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* pixel = &bytes.at((static_cast<size_t>(y) * size.x + x) * 4);
    return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    std::vector<uint8_t> rgb;
    rgb.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i)
        if (i % 4 != 3) rgb.push_back(bytes[i]);
    if (!rgb.empty() && stbi_write_png(file.c_str(), size.x, size.y, 3, rgb.data(), 0)) return true;
    Log::Error("Cannot write the picture {}", file.string());
    return false;
}

}  // namespace gr
