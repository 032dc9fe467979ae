#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gr {

class Image;
class Text;

/// One toast: it stays for `closetime` seconds, floats up and removes itself.
class UIAlertItem : public Component {
public:
    Ref<Text> text_item;
    /// Optional.
    Ref<Image> img_bg;
    /// What the background turns to as the toast leaves.
    Color color_end{0};
    float closetime = 1.5f;

    void SetValue(std::string tips);
    void CloseAlert();
};

}  // namespace gr
