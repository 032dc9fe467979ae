/*
 * Measures the Text on the same object and sets one side of the rectangle to the result.
 */
#include "engine/ui/layout/FitToText.h"

#include "engine/core/reflect/Describe.h"
#include "engine/ui/Text.h"

namespace gr {

DESCRIBE(FitToText, Layout);

void FitToText::Arrange() {
    Text* text = object().Get<Text>();
    if (!text) return;
    const int axis = text->wrap ? 1 : 0;
    // Rounds up to whole units, but a stray 120.004 stays 120.
    SetLength(*object().rect(), axis, std::ceil(text->Extent().size()[axis] - 0.01f));
}

}  // namespace gr
