/*
 * Lays out text, caches the result and draws it glyph by glyph from the atlas. Drawing, measuring
 * and the overflow test all go through Layout, which works again only when the text or its style,
 * box size included, differs from last time. Fields can therefore be set freely, with no call to
 * mark a change.
 */
#include "engine/ui/Text.h"

#include "engine/core/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/UiBatch.h"

namespace gr {

DESCRIBE(Text::Shadow, void, color, offset, spread, blur);
DESCRIBE(Text, Graphic, text, font, fontSize, minFontSize, align, wrap, alignByGeometry, lineHeight, letterSpacing,
         shadow);

void Text::SetNumber(int64_t number) {
    const fmt::format_int digits(number);
    text.assign(digits.data(), digits.size());
}

Rect Text::Extent() {
    const Rect extent = Layout().extent();
    // The layout counts from the rectangle's lower left corner, so that corner is added to reach
    // local space.
    return {extent.min + bounds().min, extent.max + bounds().min};
}

Rect Text::TouchArea() const {
    // The layout is laid out on first use and kept; asking for it changes nothing that is seen.
    return touchable ? Reach(const_cast<Text*>(this)->Extent()) : Rect{};
}

std::string Text::MissingGlyphs() {
    Font* active = ActiveFont();
    // Without a font, all of the text counts as missing.
    return active ? active->MissingGlyphs(text) : text;
}

Font* Text::ActiveFont() {
    // Keeps the default in `font`, which Draw reads directly after Layout has come through here.
    if (!font) font = Resources::Load<Font>(Font::kDefaultPath);
    return font.get();
}

const TextLayout& Text::Layout() {
    const TextStyle style{.font = ActiveFont(),
                          .box = bounds().size(),
                          .size = static_cast<float>(std::max(fontSize, 1)),
                          .minSize = static_cast<float>(minFontSize),
                          .align = align,
                          .wrap = wrap,
                          .alignByGeometry = alignByGeometry,
                          .lineHeight = lineHeight,
                          .letterSpacing = letterSpacing};
    const bool newText = text != laidOutText_;
    if (!newText && style == laidOutStyle_) return layout_;

    const std::string_view problem = layout_.Set(text, style);
    // Warns for new text only, so a rectangle that changes size does not repeat the message.
    if (newText && !problem.empty()) Log::Warning("{}: the text has {}", object().path(), problem);
    laidOutText_ = text;
    laidOutStyle_ = style;
    return layout_;
}

void Text::Draw(UiBatch& batch) {
    if (text.empty() || color.a <= 0) return;
    const TextLayout& layout = Layout();
    const float pixelsPerUnit = batch.atlas().pixelsPerUnit();
    const Vec2 origin = batch.SnapToPixel(bounds().min);

    const auto drawGlyphs = [&](const Shadow* under) {
        for (const TextLayout::Placed& placed : layout.glyphs()) {
            const Vec2 pen = placed.pen + (under ? under->offset : Vec2(0));
            // A generous box around the pen, tested before the atlas is asked for the glyph.
            if (!batch.Shows({origin + pen - placed.size, origin + pen + 2 * placed.size})) continue;

            // The fraction lost in x goes to the atlas as a shift within the pixel: at 2 pixels to
            // a unit, a pen at 10.3 is pixel 20 with 0.6 left over. Height is simply rounded.
            const Vec2 pixel(std::floor(pen.x * pixelsPerUnit), std::round(pen.y * pixelsPerUnit));
            const AtlasRegion& region = batch.atlas().GlyphRegion(
                *font, *placed.glyph,
                {placed.size, pen.x * pixelsPerUnit - pixel.x, under ? under->spread : 0, under ? under->blur : 0});
            if (!region.page) continue;

            // The text's own alpha is left out here because the next line applies it to every
            // case; otherwise 0.5 would count twice and give 0.25.
            Color tint = under ? under->color : placed.color.value_or(Color(Vec3(color), 1));
            tint.a *= color.a;
            batch.Use(region.page, material.get());
            batch.AddQuad({origin + (pixel + region.pixels.min) / pixelsPerUnit,
                           origin + (pixel + region.pixels.max) / pixelsPerUnit},
                          region.uv, tint);
        }
    };
    // A pass of its own, so that no glyph's shadow falls on its neighbour.
    if (shadow.color.a > 0) drawGlyphs(&shadow);
    drawGlyphs(nullptr);
}

}  // namespace gr
