#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace gr {

class Animator;
class Image;

/// A row of up to three stars that appear one after another. Times are the seconds that the whole row would take.
class StarItem : public Component {
public:
    std::vector<Ref<Image>> img_star;
    std::vector<Ref<Animator>> allAnmator;
    /// One for each star.
    std::vector<Ref<SceneObject>> effect;

    void SetValue(int num, float time);
    void AddShowStar(int startNum, int endNum, float time);

private:
    void OnDisable() override;
    Routine Reveal(int start, int num, float time);
};

}  // namespace gr
