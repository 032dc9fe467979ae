#pragma once

#include "engine/scene/Component.h"

namespace gr {

/// The switches of the developers' shader test.
class TestShader : public Component {
public:
    void SetGrid(bool state);
    void SetGridG(bool state);
};

}  // namespace gr
