#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gr {

class CanvasGroup;
class SceneObject;

namespace CommonFunction {

/// Shown and touchable, or neither.
void SetCanvasGroupEnable(CanvasGroup& group, bool enable);
/// A clone at the parent's origin and on its layer, with the template's scale. Null without a template.
SceneObject* InstantiateGameObject(const SceneObject* original, SceneObject* parent);
/// Whether the first finger is on any element of the UI.
bool IsTouchedGUIObjects();
void ClearTrailEffect(SceneObject& root);

/// Every number followed by the separator: "1,2,3,".
std::string ListToString(const std::vector<int>& list, char separator);
/// The pieces between separators, without the last if it is empty.
std::vector<std::string> ToStringList(std::string_view text, char separator);
// These skip empty pieces. Pieces that are no such numbers are skipped too, with one log line that names `source`.
std::vector<int> ToIntList(std::string_view text, char separator, std::string_view source = "A list");
std::vector<uint32_t> ToUintList(std::string_view text, char separator, std::string_view source = "A list");

// No value is set remotely in this build.
inline int GetInlandValue(std::string_view /*key*/, int defaultValue) {
    return defaultValue;
}
inline bool GetInlandValue_Boolean(std::string_view /*key*/, bool defaultValue) {
    return defaultValue;
}

}  // namespace CommonFunction
}  // namespace gr
