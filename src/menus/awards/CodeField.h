#pragma once

#include "engine/scene/SceneObject.h"

namespace gr {

class Text;

/// A line of digits that is typed on the keys of its own template. It is empty at every activation.
class CodeField : public Component {
public:
    Ref<Text> label;
    /// Shown while nothing is typed.
    Ref<SceneObject> obj_hint;
    int maxLength = 12;

    void OnClickedDigit(int digit);
    void OnClickedErase();

private:
    void OnEnable() override { Show(""); }
    void Show(std::string code);
};

}  // namespace gr
