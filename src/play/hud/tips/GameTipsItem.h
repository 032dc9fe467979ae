#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace gr {

class Graphic;
class Image;
class Sprite;
class Text;

/// One floating text. From each activation it fades away, and hides itself when it has risen or reached its target.
class GameTipsItem : public Component {
public:
    Ref<Text> text_value;
    Ref<Image> img_coin;
    Ref<SceneObject> rtran_move;
    /// Seconds of its life, and of the fade with which that ends.
    float movetime = 2;
    float colortime = 1;
    /// Whether it rises.
    bool NomalAnimator = true;

    /// Without a sprite the icon stays as it is.
    void SetValue(std::string word, std::shared_ptr<Sprite> spr = nullptr);
    /// Grows while it flies there in `time` seconds.
    void MoveToTarget(const SceneObject& target, float time);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Hide() { object().SetActive(false); }

    std::vector<Ref<Graphic>> graphics_;
};

}  // namespace gr
