#pragma once

#include "engine/scene/SceneObject.h"

namespace gr {

class Text;

/// The win screen's best score: an icon, a title and the number, centred together.
class GameMaxScore : public Component {
public:
    Ref<Text> text_Title;
    Ref<Text> text_score;
    /// Holds the two texts; its pivot is where the title begins.
    Ref<SceneObject> trans_text;

    void SetValue(int score);

private:
    void OnEnable() override { Center(); }
    void Center();
};

}  // namespace gr
