#pragma once

#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

namespace gr {

/// A tree of objects read from a file. It never wakes; the scene gets clones of it.
///
///     {
///       "name": "Play",                   // the root's default is the file's name
///       "include": "Kit/PillButton",      // start from that template; all else here overrides it or adds to it
///       "active": true,
///       "layer": "UI",                    // a child's default is its parent's
///       "position": [0, 0, 0], "rotation": [0, 0, 45], "scale": 2,
///       "rect": {"anchor": [0.5, 0], "pivot": [0.5, 0.5], "position": [0, 240], "size": [280, 88]},
///       "Button": {"onClick": "HomePanel.OnClickedPlay"},    // a capital letter: a component with its fields
///       "Image": null,                                       // leaves out a component of the included template
///       "override": {"Label": {"Text": {"text": "Play"}}},   // changes descendants, by name
///       "children": [{"name": "Badge", "Image": {"enabled": false}}]
///     }
///
/// A rect may have "anchors": [minX, minY, maxX, maxY] in place of "anchor"; "rect": "fill" covers the parent. A child
/// with "repeat": N is made N times, with each "{n}" in its texts replaced by 1 to N ("{i}": 0 to N - 1).
/// A second component of one class is written "Class#2".
///
/// A Ref field names an object, or the object that has the component. "." is the component's own object and ".." its
/// parent. "Icon" is the nearest object of that name: below the component's object, else below its parent, and so on
/// up. "Bar/Icon" is a child of the nearest "Bar". "@Prefab/coin" is the root of another template, to be cloned. A list
/// of Refs may also be written "Bar/*", for all the children.
class Template : public Asset {
public:
    static constexpr std::string_view kExtension = ".template.json";
    static std::shared_ptr<Template> Load(const std::string& path);

    explicit Template(SceneObject& root) : root_(root) {}

    SceneObject& root() const { return *root_; }

private:
    Ref<SceneObject> root_;
};

}  // namespace gr
