#pragma once

#include <memory>
#include <string_view>

#include "framework/singleton/SingletonMono.h"

namespace gr {

class Image;
class Sprite;

/// Finds the icons that the design tables name.
class SpriteControl : public SingletonMono<SpriteControl> {
public:
    /// Null, with a log line, if there is none.
    std::shared_ptr<Sprite> GetIconByName(std::string_view iconname);

    /// Shows that icon at its own size, or hides the image's object if there is none.
    static void ShowIcon(Image& image, std::string_view iconname);
};

}  // namespace gr
