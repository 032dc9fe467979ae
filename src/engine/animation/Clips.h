#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Resources.h"
#include "engine/tween/Ease.h"

namespace gr {

/// The keys of one property: a list of [seconds, value] or [seconds, value, ease], where the ease shapes the way to
/// that key. Numbers, vectors and colours are blended; any other value holds until the next key.
struct Track {
    struct Key {
        float time = 0;
        Vec4 numbers;
        std::shared_ptr<const Json> value;
        Ease ease = Ease::Linear;
    };

    /// In order of time, and never empty in a track that was read without error.
    std::vector<Key> keys;

    /// The last key at or before `time`; the first before all of them.
    const Key& KeyAt(float time) const;
    Vec4 NumbersAt(float time) const;

    void ReadJson(const Json& json, ReadContext& context);
    void WriteJson(Json& json) const;
};

/// [seconds, "Method", arguments...]. The method is one of a component on the animator's object; "Class.Method" is that
/// of the nearest such component on or above it, or else of the first in the scene.
struct ClipEvent {
    float time = 0;
    std::string method;
    std::shared_ptr<const Json> arguments;

    void ReadJson(const Json& json, ReadContext& context);
    void WriteJson(Json& json) const;
};

struct Clip {
    /// Seconds; at least the time of the last key or event.
    float length = 0;
    bool loop = false;
    /// The state that follows when this one ends.
    std::string next;
    /// By property, as AnimatedProperty describes.
    std::map<std::string, Track> tracks;
    std::vector<ClipEvent> events;
};

/// The states of an animator, in a file or in place in a template:
///
///     {"start": "open", "states": {
///       "open": {"tracks": {"Card:scale": [[0, 0.8], [0.2, 1, "OutBack"]], "Image.color.a": [[0, 0], [0.2, 1]]},
///                "events": [[0.2, "OnOpened"]], "next": "idle"},
///       "idle": {"loop": true, "tracks": {"Card/Star:rotation.z": [[0, 0], [4, 360]]}}}}
class Clips : public Asset {
public:
    static constexpr std::string_view kExtension = ".clips.json";
    static std::shared_ptr<Clips> Load(const std::string& path);
    static std::shared_ptr<Clips> FromJson(const Json& json, ReadContext& context);

    /// The default state, played at every activation. Without one the animator waits.
    std::string start;
    std::map<std::string, Clip, std::less<>> states;

private:
    void Complete(ReadContext& context);
};

}  // namespace gr
