#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/Font.h"

namespace gr {

struct AtlasRegion {
    /// Null when there is nothing to draw.
    const Texture* page = nullptr;
    Rect uv;
    /// A glyph's place around its pen, in pixels.
    Rect pixels;
};

/// Sprites and glyphs side by side in shared textures, each made at the resolution at which the screen shows it, when
/// it is first drawn. So a whole panel is one draw call, sharp on any screen, and small screens use little memory.
class UiAtlas {
public:
    struct GlyphLook {
        /// Units to the em.
        float size;
        /// The part of a pixel by which the pen is right of a whole one.
        float shift;
        /// In units.
        float spread;
        float blur;
    };

    /// Starts afresh if the resolution has changed or too much has gathered. Regions last until then.
    void BeginFrame(float pixelsPerUnit);
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    const AtlasRegion& White();
    /// `zoom` is its drawn size over its own.
    const AtlasRegion& SpriteRegion(const Sprite& sprite, float zoom);
    const AtlasRegion& GlyphRegion(Font& font, const Font::Glyph& glyph, const GlyphLook& look);

private:
    /// What was drawn, and the whole numbers that say how.
    using Key = std::pair<const void*, std::array<int, 4>>;

    /// A strip of a page, filled from the left with pictures of about its height.
    struct Shelf {
        Texture* page;
        int y;
        int height;
        int used = 0;
    };

    /// `rgba` is premultiplied, top row first.
    AtlasRegion Insert(IVec2 size, const uint8_t* rgba);
    Shelf& ShelfFor(IVec2 size);

    float pixelsPerUnit_ = 0;
    std::vector<std::unique_ptr<Texture>> pages_;
    std::vector<Shelf> shelves_;
    /// The rows of the last page that shelves have taken.
    int pageUsed_ = 0;
    std::map<Key, AtlasRegion> regions_;
};

}  // namespace gr
