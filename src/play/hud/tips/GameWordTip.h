#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gr {

class Text;

/// A label that shows another word of praise each time it becomes active.
class GameWordTip : public Component {
public:
    /// Ids of the language table.
    std::vector<int> AllWord{156, 157, 158};
    /// By default the label on the same object.
    Ref<Text> text_word;

private:
    void OnEnable() override;
};

}  // namespace gr
