/*
 * Loads pictures and carries their pixels to OpenGL as late as possible. Load reads only the size;
 * the first Bind calls Create, which decodes the file or allocates a blank, and later ones send
 * just the rows that changed. Write touches nothing but pixels_ and the stale range, so it needs
 * no OpenGL context, while Bind does. Rows from staleFrom_ up to, but not including, staleTo_
 * await upload; equal values mean none do.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <stb_image.h>

namespace gr {
namespace {

using Pixels = std::unique_ptr<stbi_uc, decltype(&stbi_image_free)>;

/// Premultiplied, bottom row first. Null, with a log line, unless the file is still a picture of that size.
Pixels Decode(const std::string& path, IVec2 size) {
    const std::string file = Resources::ReadFile(path, Texture::kExtension).value_or("");
    IVec2 found;
    Pixels pixels(stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()),
                                        &found.x, &found.y, nullptr, 4),
                  stbi_image_free);
    // The size was fixed when Load read the header, and Create allocates by it, so a file that has
    // since changed its size cannot be used.
    if (!pixels || found != size) {
        Log::Error("{}{}: the picture is damaged", path, Texture::kExtension);
        return {nullptr, stbi_image_free};
    }
    // Adding 127 rounds to the nearest value: 3 at alpha 128 gives (384 + 127) / 255 = 2, where
    // plain division would give 1.
    for (stbi_uc *pixel = pixels.get(), *end = pixel + size_t{4} * size.x * size.y; pixel != end; pixel += 4)
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<stbi_uc>((pixel[i] * pixel[3] + 127) / 255);
    const size_t row = size_t{4} * size.x;
    // PNG rows run from the top, OpenGL's from the bottom. Rows are swapped from the outside in,
    // and the middle one of an odd height stays put.
    for (stbi_uc *top = pixels.get(), *bottom = top + row * (size.y - 1); top < bottom; top += row, bottom -= row)
        std::swap_ranges(top, top + row, bottom);
    return pixels;
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    const std::string file = Resources::ReadFile(path, kExtension).value_or("");
    IVec2 size;
    if (stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()), &size.x,
                              &size.y, nullptr))
        return std::make_shared<Texture>(size);
    Log::Error("{}{}: not a picture", path, kExtension);
    return nullptr;
}

void Texture::Write(IVec2 origin, IVec2 size, std::span<const uint8_t> pixels) {
    if (size.x <= 0 || size.y <= 0) return;
    const size_t row = size.x * bytesPerPixel();
    if (origin.x < 0 || origin.y < 0 || origin.x + size.x > size_.x || origin.y + size.y > size_.y ||
        pixels.size() < row * size.y)
        Log::Fatal("Texture::Write outside the texture");

    // The first Write allocates the whole picture as zeros; later calls change nothing here, since
    // the size is fixed.
    pixels_.resize(bytesPerPixel() * size_.x * size_.y);
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&pixels[y * row], row, &pixels_[((origin.y + y) * size_.x + origin.x) * bytesPerPixel()]);
    // The range grows to span all writes since the last upload: rows 2 to 4 and then 10 to 11
    // leave it at 2 and 12. The rows between are sent too, which is harmless because pixels_ holds
    // the whole picture.
    staleFrom_ = staleFrom_ == staleTo_ ? origin.y : std::min(staleFrom_, origin.y);
    staleTo_ = std::max(staleTo_, origin.y + size.y);
}

void Texture::Bind(bool repeat) const {
    // This must be asked before name(), which creates the texture name.
    const bool fresh = !texture_.exists();
    glBindTexture(GL_TEXTURE_2D, texture_.name());
    if (fresh) Create();

    // A fresh texture needs its wrap mode set even when `repeat` equals repeats_, because OpenGL
    // starts out with GL_REPEAT.
    if (fresh || repeat != repeats_) {
        repeats_ = repeat;
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (staleFrom_ != staleTo_) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, staleFrom_, size_.x, staleTo_ - staleFrom_,
                        format_ == Format::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                        &pixels_[staleFrom_ * bytesPerPixel() * size_.x]);
        staleFrom_ = staleTo_ = 0;
    }
}

void Texture::Create() const {
    const Pixels file = path().empty() || isTarget() ? Pixels(nullptr, stbi_image_free) : Decode(path(), size_);
    const std::vector<uint8_t> blank(file ? 0 : bytesPerPixel() * size_.x * size_.y);
    const bool rgba = format_ == Format::Rgba;
    glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, size_.x, size_.y, 0, rgba ? GL_RGBA : GL_RED,
                 GL_UNSIGNED_BYTE, file ? file.get() : blank.data());
    // Red is copied to the other three channels, so a coverage byte samples as premultiplied
    // white.
    if (!rgba)
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);

    // Blending two levels would double the cost of every sample on a software rasteriser.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, file ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (file) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace gr
