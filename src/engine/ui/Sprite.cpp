#include "engine/ui/Sprite.h"

#include <stb_image.h>

namespace gr {

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    const auto file = Resources::Locate(path, kExtension);
    IVec2 pixels;
    if (file && stbi_info(file->c_str(), &pixels.x, &pixels.y, nullptr))
        return std::make_shared<Sprite>(Vec2(pixels) / kPixelsPerUnit);
    Log::Error("{}{} is not a picture", path, kExtension);
    return nullptr;
}

std::string_view Sprite::name() const {
    return std::string_view(path()).substr(path().rfind('/') + 1);
}

}  // namespace gr
