/*
 * Keeps the typed code in the label itself: each key builds a new string from its text and hands
 * it to Show.
 */
#include "menus/awards/CodeField.h"

#include "engine/core/reflect/Describe.h"
#include "engine/ui/Text.h"

namespace gr {

DESCRIBE(CodeField, Component, label, obj_hint, maxLength, OnClickedDigit, OnClickedErase);

void CodeField::OnClickedDigit(int digit) {
    if (std::ssize(label->text) < maxLength) Show(label->text + std::to_string(digit));
}

void CodeField::OnClickedErase() {
    if (!label->text.empty()) Show(label->text.substr(0, label->text.size() - 1));
}

void CodeField::Show(std::string code) {
    // Must precede the move, which empties code.
    obj_hint->SetActive(code.empty());
    label->text = std::move(code);
}

}  // namespace gr
