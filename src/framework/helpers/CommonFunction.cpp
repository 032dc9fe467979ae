/*
 * Small helpers for UI groups, cloning, touches, trails and lists written as text. The two number
 * parsers share ToNumbers and differ only in the number type and the parse function that they
 * pass.
 */
#include "framework/helpers/CommonFunction.h"

#include "engine/core/TextForms.h"
#include "engine/platform/Input.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"

namespace gr::CommonFunction {
namespace {

template <class Number>
std::vector<Number> ToNumbers(std::string_view text, char separator, std::string_view source,
                              std::optional<Number> (*parse)(std::string_view)) {
    std::vector<Number> numbers;
    // Turns false only for a piece that is neither a number nor empty. With commas, "1,,x" gives
    // {1} and one log line, because of the x and not because of the gap.
    bool sound = true;
    for (const std::string_view piece : Split(text, separator)) {
        if (const auto number = parse(piece))
            numbers.push_back(*number);
        else
            sound &= piece.empty();
    }
    if (!sound) Log::Error("{}: what is not a whole number in \"{}\" is skipped", source, text);
    return numbers;
}

}  // namespace

void SetCanvasGroupEnable(CanvasGroup& group, bool enable) {
    group.alpha = enable ? 1 : 0;
    group.interactable = enable;
    group.takesTouches = enable;
}

SceneObject* InstantiateGameObject(const SceneObject* original, SceneObject* parent) {
    if (!original) return nullptr;
    SceneObject& clone = original->Clone(parent);
    // Without a parent the clone stays as Clone made it, with no reset.
    if (parent) {
        clone.layer = parent->layer;
        clone.ResetLocalTransform();
        // Comes after the reset, so that the template's own scale wins over whatever the reset
        // leaves.
        clone.SetLocalScale(original->localScale());
    }
    return &clone;
}

bool IsTouchedGUIObjects() {
    return UiSystem::Get().HitTest(Input::primary().position) != nullptr;
}

void ClearTrailEffect(SceneObject& root) {
    for (TrailRenderer* trail : root.GetAllInChildren<TrailRenderer>()) trail->Clear();
}

std::string ListToString(const std::vector<int>& list, char separator) {
    std::string text;
    for (const int number : list) text += std::to_string(number) + separator;
    return text;
}

std::vector<std::string> ToStringList(std::string_view text, char separator) {
    auto pieces = Split(text, separator);
    // ListToString ends with a separator, so "1,2,3," splits into four pieces, the last of them
    // empty. Only that last one is dropped: "1,,2" keeps its empty middle piece.
    if (pieces.back().empty()) pieces.pop_back();
    return {pieces.begin(), pieces.end()};
}

std::vector<int> ToIntList(std::string_view text, char separator, std::string_view source) {
    return ToNumbers(text, separator, source, ParseInt);
}

std::vector<uint32_t> ToUintList(std::string_view text, char separator, std::string_view source) {
    return ToNumbers(text, separator, source, ParseUint);
}

}  // namespace gr::CommonFunction
