#pragma once

#include <optional>
#include <vector>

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
    /// How opaque its pixel is at `place`, 0 to 1 from the bottom left. The pixels are read from the file the first
    /// time this is asked; 1 everywhere if they cannot be.
    float OpacityAt(Vec2 place) const;

private:
    Vec2 size_;
    mutable std::optional<std::vector<uint8_t>> opacity_;
    mutable IVec2 pixels_{0};
};

}  // namespace gr
