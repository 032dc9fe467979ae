/*
 * Loads a sprite by its measurements alone and decodes its pixels when their opacity is first
 * asked for.
 */
#include "engine/ui/Sprite.h"

#include <stb_image.h>

#include <memory>

namespace gr {

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    const auto file = Resources::Locate(path, kExtension);
    IVec2 pixels;
    // Reads the picture's header, not its pixels.
    if (file && stbi_info(file->c_str(), &pixels.x, &pixels.y, nullptr))
        return std::make_shared<Sprite>(Vec2(pixels) / kPixelsPerUnit);
    Log::Error("{}{} is not a picture", path, kExtension);
    return nullptr;
}

float Sprite::OpacityAt(Vec2 place) const {
    if (!opacity_) {
        // Set before reading, so that a failed read leaves an empty list and is not tried again.
        opacity_.emplace();
        const auto file = Resources::Locate(path(), kExtension);
        const std::unique_ptr<uint8_t[], void (*)(void*)> rgba(
            file ? stbi_load(file->c_str(), &pixels_.x, &pixels_.y, nullptr, 4) : nullptr, stbi_image_free);
        if (rgba) {
            opacity_->resize(size_t(pixels_.x) * pixels_.y);
            for (size_t i = 0; i < opacity_->size(); ++i) (*opacity_)[i] = rgba[i * 4 + 3];
        }
    }
    if (opacity_->empty()) return 1;
    // Rows run from the top, hence the flip: with 100 rows, a y of 1 is row 0, and 0 gives 100,
    // clamped to 99.
    const IVec2 pixel = glm::clamp(IVec2(Vec2(place.x, 1 - place.y) * Vec2(pixels_)), IVec2(0), pixels_ - 1);
    return (*opacity_)[size_t(pixel.y) * pixels_.x + pixel.x] / 255.0f;
}

std::string_view Sprite::name() const {
    return std::string_view(path()).substr(path().rfind('/') + 1);
}

}  // namespace gr
