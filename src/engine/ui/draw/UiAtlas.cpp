/*
 * Makes pictures of sprites and glyphs on demand and packs them into texture pages. A request is
 * reduced to a key of an address and a few whole numbers; if the key is new, the picture is
 * decoded or rendered, given a border by Insert and put on a shelf. Later requests with that key
 * get the stored region. BeginFrame is the one place where pages and regions are thrown away, so
 * it has to run before the frame's first request.
 */
#include "engine/ui/draw/UiAtlas.h"

#include <stb_image.h>
#include <stb_image_resize.h>

namespace gr {
namespace {

// Passing this limit does not stop the drawing under way: a fifth page is still added, and the
// next BeginFrame empties the atlas.
constexpr size_t kMostPages = 4;
/// Sprites are made at this many sizes to a doubling, and glyphs at this many places within a pixel.
constexpr float kSpriteSizes = 8;
constexpr float kGlyphShifts = 3;

/// Three box blurs along each axis, which is close to a Gaussian. The bitmap grows by their reach.
void Blur(Font::Bitmap& bitmap, int radius) {
    // Three blurs of `radius` reach three times as far, and one more pixel stays clear for Insert
    // to repeat. A radius of 2 gives a margin of 7; a radius of 0 adds just the clear pixel.
    const int margin = 3 * radius + 1;
    const IVec2 size = bitmap.size + 2 * margin;
    std::vector<uint8_t> grown(size.x * size.y);
    for (int y = 0; y < bitmap.size.y; ++y)
        std::copy_n(&bitmap.coverage[y * bitmap.size.x], bitmap.size.x, &grown[(y + margin) * size.x + margin]);

    std::vector<int> sums;
    // Even passes run along the rows and odd ones along the columns, three of each.
    for (int pass = 0; radius > 0 && pass < 6; ++pass) {
        const int axis = pass % 2, length = size[axis];
        const IVec2 stride(1, size.x);
        for (int line = 0; line < size[1 - axis]; ++line) {
            uint8_t* first = &grown[line * stride[1 - axis]];
            // Running totals make the cost independent of the radius, and let the line be
            // overwritten while it is averaged. With radius 1, pixel 5 becomes sums[7] - sums[4],
            // which is pixels 4 to 6, divided by 3 with rounding. Beyond the ends counts as 0.
            sums.assign(1, 0);
            for (int i = 0; i < length; ++i) sums.push_back(sums.back() + first[i * stride[axis]]);
            for (int i = 0; i < length; ++i)
                first[i * stride[axis]] =
                    (sums[std::min(i + radius + 1, length)] - sums[std::max(i - radius, 0)] + radius) /
                    (2 * radius + 1);
        }
    }
    bitmap = {size, bitmap.offset + IVec2(-margin, margin), std::move(grown)};
}

}  // namespace

void UiAtlas::BeginFrame(float pixelsPerUnit) {
    // Assigning a new atlas destroys the pages, so any region or reference obtained earlier is
    // dead after this.
    if (pixelsPerUnit == pixelsPerUnit_ && pages_.size() <= kMostPages) return;
    *this = UiAtlas();
    pixelsPerUnit_ = pixelsPerUnit;
}

const AtlasRegion& UiAtlas::White() {
    // The null address in the empty key cannot clash with a sprite or glyph. References to map
    // entries stay good while others are added.
    const auto [entry, isNew] = regions_.try_emplace(Key());
    static constexpr uint8_t kPixel[] = {255, 255, 255, 255};
    if (isNew) entry->second = Insert(IVec2(1), kPixel);
    return entry->second;
}

const AtlasRegion& UiAtlas::SpriteRegion(const Sprite& sprite, float zoom) {
    // At least 1, so a sprite is never enlarged beyond its file.
    const float reduction = std::clamp(Sprite::kPixelsPerUnit / (zoom * pixelsPerUnit_), 1.0f, 64.0f);
    // Rounded down, so the picture is made no coarser than needed. A reduction of 3 gives 12.68
    // and so step 12, which divides the size by 2.83. The 0.01 keeps exact steps from falling one
    // short through rounding.
    const int step = static_cast<int>(std::log2(reduction) * kSpriteSizes + 0.01f);
    const auto [entry, isNew] = regions_.try_emplace({&sprite, {step}});
    if (!isNew) return entry->second;

    const auto file = Resources::Locate(sprite.path(), Sprite::kExtension);
    IVec2 size;
    const std::unique_ptr<uint8_t[], void (*)(void*)> pixels(
        file ? stbi_load(file->c_str(), &size.x, &size.y, nullptr, 4) : nullptr, stbi_image_free);
    if (!pixels) {
        Log::Error("{}{} cannot be decoded", sprite.path(), Sprite::kExtension);
        // The entry stays, with a null page, so the file is not tried again until the atlas is
        // emptied.
        return entry->second;
    }
    // Colours are multiplied by alpha before resizing, so that clear pixels do not bleed their
    // colour into the edges.
    for (int i = 0; i < size.x * size.y * 4; i += 4)
        for (int channel = 0; channel < 3; ++channel)
            pixels[i + channel] = (pixels[i + channel] * pixels[i + 3] + 127) / 255;
    if (step == 0) return entry->second = Insert(size, pixels.get());

    const IVec2 small = glm::max(IVec2(glm::round(Vec2(size) / std::exp2(step / kSpriteSizes))), 1);
    std::vector<uint8_t> reduced(small.x * small.y * 4);
    stbir_resize_uint8_generic(pixels.get(), size.x, size.y, 0, reduced.data(), small.x, small.y, 0, 4,
                               STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR,
                               nullptr);
    return entry->second = Insert(small, reduced.data());
}

const AtlasRegion& UiAtlas::GlyphRegion(Font& font, const Font::Glyph& glyph, const GlyphLook& look) {
    // Quarter pixels make nearly equal sizes share a picture: 10 units at 1.5 pixels a unit are 15
    // pixels, kept as 60.
    const int quarterPixels = RoundToInt(look.size * pixelsPerUnit_ * 4);
    const int quarterSpread = RoundToInt(look.spread * pixelsPerUnit_ * 4);
    const int blur = std::clamp(RoundToInt(look.blur * pixelsPerUnit_ / 2), 0, 32);
    // A blurred glyph looks much the same anywhere within a pixel, so one picture serves all
    // shifts. Otherwise a shift of 0.5 becomes 1, drawn at a third of a pixel.
    const int shift = blur > 0 ? 0 : static_cast<int>(look.shift * kGlyphShifts);
    const auto [entry, isNew] = regions_.try_emplace({&glyph, {quarterPixels, shift, quarterSpread, blur}});
    AtlasRegion& region = entry->second;
    if (!isNew) return region;

    Font::Bitmap bitmap = font.Render(glyph, quarterPixels / 4.0f, shift / kGlyphShifts, quarterSpread / 4.0f);
    if (bitmap.coverage.empty()) return region;
    Blur(bitmap, blur);
    std::vector<uint8_t> rgba;
    rgba.reserve(bitmap.coverage.size() * 4);
    // Equal values in all four channels are white, premultiplied by the coverage.
    for (uint8_t coverage : bitmap.coverage) rgba.insert(rgba.end(), 4, coverage);
    region = Insert(bitmap.size, rgba.data());
    // The offset is the bitmap's top left corner with y upwards, so the bottom lies a full height
    // below it.
    region.pixels = {Vec2(bitmap.offset.x, bitmap.offset.y - bitmap.size.y),
                     Vec2(bitmap.offset.x + bitmap.size.x, bitmap.offset.y)};
    return region;
}

AtlasRegion UiAtlas::Insert(IVec2 size, const uint8_t* rgba) {
    // The edge pixels are repeated all round, so that filtering never reaches a neighbour.
    const IVec2 padded = size + 2;
    std::vector<uint8_t> pixels(padded.x * padded.y * 4);
    for (int y = 0; y < padded.y; ++y) {
        // The rows are turned over, so that the region's smallest v is the picture's bottom. The
        // clamp repeats the last row at y = 0 and the first at the far end.
        const uint8_t* from = rgba + std::clamp(size.y - y, 0, size.y - 1) * size.x * 4;
        uint8_t* to = &pixels[y * padded.x * 4];
        std::copy_n(from, 4, to);
        std::copy_n(from, size.x * 4, to + 4);
        std::copy_n(from + (size.x - 1) * 4, 4, to + (size.x + 1) * 4);
    }

    Shelf& shelf = ShelfFor(padded);
    const IVec2 origin(shelf.used, shelf.y);
    shelf.used += padded.x;
    shelf.page->Write(origin, padded, pixels);
    const Vec2 pageSize = shelf.page->size();
    // The region leaves out the border of one pixel.
    return {shelf.page, {Vec2(origin + 1) / pageSize, Vec2(origin + 1 + size) / pageSize}};
}

UiAtlas::Shelf& UiAtlas::ShelfFor(IVec2 size) {
    // Heights go up in eights so that similar pictures share shelves. One 30 high needs 32, and
    // takes a shelf from 32 to 48 high with room left.
    const int height = (size.y + 7) / 8 * 8;
    for (Shelf& shelf : shelves_)
        if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.used + size.x <= shelf.page->size().x)
            return shelf;

    // New shelves go on the last page only. A picture larger than the usual side gets a page that
    // is big enough for it.
    if (pages_.empty() || pageUsed_ + height > pages_.back()->size().y || size.x > pages_.back()->size().x) {
        const int side = pixelsPerUnit_ > 1.25f ? 2048 : 1024;
        pages_.push_back(std::make_unique<Texture>(glm::max(IVec2(size.x, height), side)));
        pageUsed_ = 0;
    }
    shelves_.push_back({pages_.back().get(), pageUsed_, height});
    pageUsed_ += height;
    // The reference holds only until another shelf is added, as the vector may then move.
    return shelves_.back();
}

}  // namespace gr
