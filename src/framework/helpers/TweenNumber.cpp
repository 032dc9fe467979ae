/*
 * Both forms of TweenTo end in Count, which notes the target and starts a tween that writes each
 * number to the label found in OnWake.
 */
#include "framework/helpers/TweenNumber.h"

#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace gr {

DESCRIBE(TweenNumber, Component);

void TweenNumber::OnWake() {
    _numText = object().Get<Text>();
}

void TweenNumber::TweenTo(int fromNumber, int tonumber, float duration, float delay) {
    if (_numText) _numText->SetNumber(fromNumber);
    Count(fromNumber, tonumber, duration, delay);
}

void TweenNumber::TweenTo(int tonumber, float duration, float delay) {
    // A label whose text does not parse as a whole number counts from 0.
    if (_numText && tonumber != _toNumber) Count(ParseInt(_numText->text).value_or(0), tonumber, duration, delay);
}

void TweenNumber::Count(int from, int to, float duration, float delay) {
    _toNumber = to;
    // The tween's function holds its own copy of the label reference and does not use this
    // component.
    if (_numText)
        tween::Count(*_numText, from, to, duration, [label = _numText](int n) { label->SetNumber(n); }).Delay(delay);
}

}  // namespace gr
