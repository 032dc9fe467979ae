#pragma once

#include "engine/ui/Graphic.h"

namespace gr {

class Texture;

/// Shows a whole texture, such as a camera's target, and nothing while it has none. Its alpha counts as premultiplied.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;

    /// A promise that the texture has no clear parts, so that what it covers need not be drawn.
    bool opaque = false;

    void Draw(UiBatch& batch) override;
};

}  // namespace gr
