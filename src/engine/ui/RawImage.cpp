/*
 * Draws the whole texture as one quad over the object's bounds, or nothing without a texture or
 * with a clear colour.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/reflect/Describe.h"
#include "engine/render/Texture.h"
#include "engine/ui/draw/UiBatch.h"

namespace gr {

DESCRIBE(RawImage, Graphic, texture, opaque);

void RawImage::Draw(UiBatch& batch) {
    if (!texture || color.a <= 0) return;
    batch.Use(texture.get(), material.get());
    batch.AddQuad(bounds(), {Vec2(0), Vec2(1)}, color);
}

}  // namespace gr
