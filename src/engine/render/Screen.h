#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace gr {

/// The size of the picture in pixels. Screen points count from the bottom left, with y up.
class Screen : public Service<Screen> {
public:
    explicit Screen(IVec2 size) : size_(glm::max(size, 1)) {}

    static IVec2 Size() { return Get().size_; }

    void Resize(IVec2 size) {
        size = glm::max(size, 1);
        if (size == size_) return;
        size_ = size;
        eventResized();
    }

    Event<> eventResized;

private:
    IVec2 size_;
};

}  // namespace gr
