#pragma once

#include "engine/ui/Graphic.h"

namespace gr {

class Texture;

/// Shows a whole texture, such as a camera's target, and nothing while it has none. Its alpha counts as premultiplied.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;

    void Draw(UiBatch& batch) override;
};

}  // namespace gr
