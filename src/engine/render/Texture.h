#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/GlHandle.h"
#include "engine/scene/Resources.h"

namespace gr {

/// A picture that shaders can sample, with premultiplied alpha and (0, 0) at its bottom left. A file is decoded only
/// when it is first drawn.
class Texture : public Asset {
public:
    /// Coverage is one byte to a pixel, and samples as white of that opacity.
    enum class Format { Rgba, Coverage };

    static constexpr std::string_view kExtension = ".png";
    static std::shared_ptr<Texture> Load(const std::string& path);

    /// A transparent texture for Write to fill.
    explicit Texture(IVec2 size, Format format = Format::Rgba) : size_(size), format_(format) {}

    IVec2 size() const { return size_; }

    /// Replaces a rectangle with tightly packed rows, the one at `origin.y` first.
    void Write(IVec2 origin, IVec2 size, std::span<const uint8_t> pixels);

    /// Binds it to the active texture unit, uploading whatever has changed.
    void Bind(bool repeat = false) const;

protected:
    virtual bool isTarget() const { return false; }

    mutable GlHandle texture_{GlHandle::kTexture};

private:
    void Create() const;
    size_t bytesPerPixel() const { return format_ == Format::Rgba ? 4 : 1; }

    IVec2 size_;
    Format format_;
    /// What Write has made of it, and the rows of that which OpenGL has not seen yet.
    std::vector<uint8_t> pixels_;
    mutable int staleFrom_ = 0;
    mutable int staleTo_ = 0;
    mutable bool repeats_ = false;
};

}  // namespace gr
