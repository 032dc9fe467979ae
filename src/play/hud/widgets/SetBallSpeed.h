#pragma once

#include "engine/scene/Component.h"

namespace gr {

class Text;

/// A developer's control for the speed of the balls.
class SetBallSpeed : public Component {
public:
    Ref<Text> text_speed;

    void Add() { Change(1); }
    void Subtract() { Change(-1); }

private:
    void OnStart() override { Change(0); }
    void Change(float by);
};

}  // namespace gr
