/*
 * Turns the JSON of an animator's states into keys and events that can be looked up by time. Load
 * and FromJson both read the fields first and then run Complete, which checks state names, drops
 * empty tracks, sorts events and stretches lengths. A track sorts its own keys as it is read, and
 * its lookups rest on that: they need at least one key, in order of time.
 */
#include "engine/animation/Clips.h"

#include "engine/core/Json.h"
#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(Clip, void, length, loop, next, tracks, events);
DESCRIBE(Clips, void, start, states);

namespace {

Vec4 NumbersOf(const Json& value, ReadContext& context) {
    Vec4 numbers;
    if (value.is_boolean()) return Vec4(value.get<bool>());
    if (value.is_array()) {
        for (int i = 0; i < std::min<int>(4, value.size()); ++i) ReadJson(numbers[i], value[i], context);
    } else if (value.is_number()) {
        ReadJson(numbers, value, context);
    } else if (value.is_string()) {
        numbers = ParseColor(value.get_ref<const std::string&>()).value_or(numbers);
    }
    return numbers;
}

}  // namespace

// The keys must not be empty. Of keys that share a time the last one written wins, so [0.2, 0]
// followed by [0.2, 1] is a jump to 1 at 0.2.
const Track::Key& Track::KeyAt(float time) const {
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return after == keys.begin() ? *after : after[-1];
}

Vec4 Track::NumbersAt(float time) const {
    const Key& from = KeyAt(time);
    // Past this line `time` lies strictly between two keys, so the division below is never by
    // zero. With keys at 0 and 0.2, 0.05 is a quarter of the way, before the ease.
    if (&from == &keys.back() || time <= from.time) return from.numbers;
    const Key& to = (&from)[1];
    return glm::mix(from.numbers, to.numbers, Eased(to.ease, (time - from.time) / (to.time - from.time)));
}

void Track::ReadJson(const Json& json, ReadContext& context) {
    keys.clear();
    const auto isKey = [](const Json& key) { return key.is_array() && key.size() >= 2 && key.size() <= 3; };
    // One malformed key rejects the whole track, which stays empty until Complete removes it.
    if (!json.is_array() || json.empty() || !std::all_of(json.begin(), json.end(), isKey))
        return context.Error("expected a list of keys, each [seconds, value] or [seconds, value, ease]");

    for (const Json& written : json) {
        const ReadContext::Step step(context, keys.size());
        Key& key = keys.emplace_back();
        // Qualified, as the member of the same name hides the free function.
        gr::ReadJson(key.time, written[0], context);
        key.numbers = NumbersOf(written[1], context);
        key.value = std::make_shared<Json>(written[1]);
        if (written.size() == 3) gr::ReadJson(key.ease, written[2], context);
    }
    std::ranges::stable_sort(keys, {}, &Key::time);
}

void Track::WriteJson(Json& json) const {
    for (const Key& key : keys) json.push_back(Json::array({key.time, *key.value, EnumName(key.ease)}));
}

void ClipEvent::ReadJson(const Json& json, ReadContext& context) {
    if (!json.is_array() || json.size() < 2) return context.Error("expected [seconds, \"Method\", arguments...]");
    gr::ReadJson(time, json[0], context);
    gr::ReadJson(method, json[1], context);
    // [1, "Play", "idle"] keeps ["idle"]; with no arguments the pointer is left alone.
    if (json.size() > 2) arguments = std::make_shared<Json>(json.begin() + 2, json.end());
}

void ClipEvent::WriteJson(Json& json) const {
    json = Json::array({time, method});
}

std::shared_ptr<Clips> Clips::Load(const std::string& path) {
    auto clips = std::make_shared<Clips>();
    if (!Resources::ReadRecord(*clips, path, kExtension)) return nullptr;
    ReadContext context(path + std::string(kExtension));
    clips->Complete(context);
    return clips;
}

std::shared_ptr<Clips> Clips::FromJson(const Json& json, ReadContext& context) {
    auto clips = std::make_shared<Clips>();
    ReadJson(*clips, json, context);
    clips->Complete(context);
    return clips;
}

void Clips::Complete(ReadContext& context) {
    const auto checkState = [&](std::string& name) {
        if (name.empty() || states.contains(name)) return;
        context.Error(fmt::format("there is no state \"{}\"", name));
        // Cleared, it counts as no state given.
        name.clear();
    };
    checkState(start);
    for (auto& [name, clip] : states) {
        checkState(clip.next);
        // Before the lengths below, as back() needs a key.
        std::erase_if(clip.tracks, [](const auto& track) { return track.second.keys.empty(); });
        std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
        if (!clip.events.empty()) clip.length = std::max(clip.length, clip.events.back().time);
        for (const auto& track : clip.tracks) clip.length = std::max(clip.length, track.second.keys.back().time);
    }
}

}  // namespace gr
