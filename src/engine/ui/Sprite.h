#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Resources.h"

namespace gr {

/// A picture for the UI. Its pixels are read only when it is first drawn.
class Sprite : public Asset {
public:
    static constexpr std::string_view kExtension = ".png";
    /// Files hold this many pixels to a canvas unit.
    static constexpr float kPixelsPerUnit = 2;
    static std::shared_ptr<Sprite> Load(const std::string& path);

    explicit Sprite(Vec2 size) : size_(size) {}

    /// The path without its folders.
    std::string_view name() const;
    /// In canvas units.
    Vec2 size() const { return size_; }

private:
    Vec2 size_;
};

}  // namespace gr
