#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gr {

class Button;
class Image;
class Text;

/// The revive area of the fail screen, which is greyed out when no revive is offered.
class GameFailAd : public Component {
public:
    std::vector<Ref<Image>> img;
    std::vector<Ref<Text>> text;
    Ref<Button> btn_ad;
    Ref<Image> bg;

    void SetState(bool state);
    void OnCountDownEnd() { SetState(false); }
};

}  // namespace gr
