#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace gr {

/// Gives the button beside it its click sound.
class BtnClicked : public Component {
public:
    std::string sound_click = "ui";

    void OnClicked();

private:
    void OnStart() override;
};

}  // namespace gr
