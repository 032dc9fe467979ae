#pragma once

#include "engine/ui/layout/Layout.h"

namespace gr {

/// Sizes its rectangle to the Text beside it: the height if the text wraps, else the width.
class FitToText : public Layout {
private:
    void Arrange() override;
};

}  // namespace gr
