/*
 * Turns a sprite or a plain colour into quads or triangles for the batch. Draw settles the area,
 * picks an atlas region sharp enough for the drawn scale, and hands both to one of two helpers: a
 * fan for a partial radial fill, a three by three grid for the rest. An image without borders
 * takes the grid too, where just the middle cell has any size.
 */
#include "engine/ui/Image.h"

#include "engine/core/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiPoints.h"
#include "engine/ui/draw/UiBatch.h"

namespace gr {
namespace {

/// The part of `area` that a straight fill shows.
Rect FilledPart(Rect area, ImageFill fill, float amount) {
    const int axis = fill == ImageFill::Vertical ? 1 : 0;
    area.max[axis] = Lerp(area.min[axis], area.max[axis], amount);
    return area;
}

void DrawSliced(UiBatch& batch, const Rect& area, const Rect& shown, const Rect& uv, Vec2 spriteSize, Vec4 border,
                float shrink, Color color) {
    const Vec2 low(border.x, border.y), high(border.z, border.w);
    // Borders keep their size times `shrink` and the middle takes the rest: an area 100 wide with
    // borders of 30 is cut at 0, 30, 70 and 100.
    const Vec2 points[] = {area.min, area.min + low * shrink, area.max - high * shrink, area.max};
    const Vec2 uvs[] = {uv.min, uv.min + uv.size() * low / spriteSize, uv.max - uv.size() * high / spriteSize, uv.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{points[column].x, points[row].y}, {points[column + 1].x, points[row + 1].y}};
            const Rect part = Intersection(cell, shown);
            // Also skips cells of zero width or height, by whose size `uvAt` would divide.
            if (IsEmpty(part)) continue;
            const Vec2 from(uvs[column].x, uvs[row].y), to(uvs[column + 1].x, uvs[row + 1].y);
            // Measured against the whole cell, so a partial fill cuts the picture instead of
            // squeezing it.
            const auto uvAt = [&](Vec2 point) { return glm::mix(from, to, (point - cell.min) / cell.size()); };
            batch.AddQuad(part, {uvAt(part.min), uvAt(part.max)}, color);
        }
    }
}

/// A fan of triangles, one for each eighth of a turn, that reach to the rectangle's edge.
void DrawRadial(UiBatch& batch, const Rect& area, const Rect& uv, float amount, Color color) {
    const auto corner = [&](Vec2 at) {
        return UiBatch::Corner{area.center() + at * area.size() / 2.0f, uv.center() + at * uv.size() / 2.0f};
    };
    // Dividing by the larger component pushes the point out to the square's edge: an eighth of a
    // turn gives the corner (1, 1).
    const auto onEdge = [&](float turns) {
        const Vec2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
        return corner(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // An amount of 0.3 draws three triangles, the last one ending at 0.3 instead of 0.375. Corners
    // fall on the eighths, so no triangle cuts one off.
    for (int eighth = 0; eighth < 8 && eighth < amount * 8; ++eighth) {
        const UiBatch::Corner triangle[] = {corner(Vec2(0)), onEdge(eighth / 8.0f),
                                            onEdge(std::min(amount, (eighth + 1) / 8.0f))};
        batch.AddTriangle(triangle, color);
    }
}

}  // namespace

DESCRIBE(Image, Graphic, sprite, border, outset, preserveAspect, fill, fillAmount, SetNativeSize);

void Image::SetNativeSize() {
    // Draw adds the outset again, so the sprite then appears at its own size.
    if (sprite) object().EnsureRect().SetSize(sprite->size() - 2 * outset);
}

void Image::Draw(UiBatch& batch) {
    Rect area = bounds();
    if (color.a <= 0 || fillAmount <= 0 || IsEmpty(area)) return;
    area = {area.min - outset, area.max + outset};
    const Vec2 spriteSize = sprite ? sprite->size() : area.size();
    const Vec2 stretch = area.size() / spriteSize;

    // How large the sprite's detail is drawn, against its own size.
    float zoom = std::max(stretch.x, stretch.y);
    if (border != Vec4(0)) {
        // Borders of 30 + 30 in a width of 40 give 0.67, so each is drawn 20 wide. The floor of 1
        // avoids a division by zero.
        const Vec2 room = area.size() / glm::max(Vec2(border.x + border.z, border.y + border.w), 1.0f);
        zoom = std::min({1.0f, room.x, room.y});
    } else if (preserveAspect) {
        zoom = std::min(stretch.x, stretch.y);
        area = {area.center() - spriteSize * zoom / 2.0f, area.center() + spriteSize * zoom / 2.0f};
    }
    if (!batch.Shows(area)) return;

    const AtlasRegion& region =
        sprite ? batch.atlas().SpriteRegion(*sprite, zoom * batch.Magnification()) : batch.atlas().White();
    if (!region.page) return;
    batch.Use(region.page, material.get());
    if (fill == ImageFill::Radial && fillAmount < 1)
        DrawRadial(batch, area, region.uv, fillAmount, color);
    else
        DrawSliced(batch, area, FilledPart(area, fill, fillAmount), region.uv, spriteSize, border, zoom, color);
}

}  // namespace gr
