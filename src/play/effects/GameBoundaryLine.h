#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gr {

class Image;

/// A line of the UI that travels up the screen for ever.
class GameBoundaryLine : public Component {
public:
    /// Seconds for 1200 units.
    float OnceTime = 8;
    Vec3 pos_end{0, 1200, 0};
    Ref<Image> img_color;

    void MoveToEnd();
    void SetValue(Color color);

private:
    void OnStart() override { MoveToEnd(); }
};

}  // namespace gr
