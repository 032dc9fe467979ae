/*
 * Turns the name of an animation track into a function that writes the track's value at a given
 * time. BindProperty splits the name into object, property and part, then hands over to a binder
 * for materials, component fields or the object's own properties. Lookups are done once, at
 * binding, and the returned function keeps what they found. It also keeps a reference to the
 * track, which must therefore outlive it.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/render/Renderer.h"

namespace gr {
namespace {

constexpr int kAllParts = -1;

/// Takes a trailing ".x" or the like off the property and returns its index.
int TakePart(std::string_view& property) {
    // Three characters are the least that leave a name before the dot.
    if (property.size() < 3 || property[property.size() - 2] != '.') return kAllParts;
    const size_t index = std::string_view("xyzwrgba").find(property.back());
    if (index == std::string_view::npos) return kAllParts;
    property.remove_suffix(2);
    // Both spellings share the indices 0 to 3: "g" is found at 5, and 5 % 4 is 1, the same as "y".
    return static_cast<int>(index % 4);
}

// A track for one part carries its number in x. With part 1, a present (1, 2, 3, 0) and a keyed x
// of 9 give (1, 9, 3, 0).
Vec4 Merge(Vec4 present, Vec4 keyed, int part) {
    if (part == kAllParts) return keyed;
    present[part] = keyed.x;
    return present;
}

struct ObjectProperty {
    std::string_view name;
    Vec4 (*get)(SceneObject&);
    void (*set)(SceneObject&, Vec4);
};

// Each entry reads and writes through Vec4, so one function can serve them all. The getter matters
// for single parts, where the other parts must be kept.
constexpr ObjectProperty kObjectProperties[] = {
    {"position", [](SceneObject& object) { return Vec4(object.localPosition(), 0); },
     [](SceneObject& object, Vec4 value) { object.SetLocalPosition(value); }},
    {"rotation", [](SceneObject& object) { return Vec4(object.localEulerAngles(), 0); },
     [](SceneObject& object, Vec4 value) { object.SetLocalEulerAngles(value); }},
    {"scale", [](SceneObject& object) { return Vec4(object.localScale(), 0); },
     [](SceneObject& object, Vec4 value) { object.SetLocalScale(value); }},
    {"anchoredPosition", [](SceneObject& object) { return Vec4(object.EnsureRect().anchoredPosition(), 0, 0); },
     [](SceneObject& object, Vec4 value) { object.EnsureRect().SetAnchoredPosition(value); }},
    {"size", [](SceneObject& object) { return Vec4(object.EnsureRect().sizeDelta(), 0, 0); },
     [](SceneObject& object, Vec4 value) { object.EnsureRect().SetSizeDelta(value); }},
};

AnimatedProperty BindObject(Ref<SceneObject> object, std::string_view name, int part, const Track& track) {
    if (name == "active") {
        return [object, &track](float time) {
            // The Ref is tested at each call, as the object may be gone by then. The key's own
            // number is used, so the switch falls on a key and not between two.
            if (object) object->SetActive(track.KeyAt(time).numbers.x != 0);
        };
    }
    const auto* property = std::ranges::find(kObjectProperties, name, &ObjectProperty::name);
    if (property == std::end(kObjectProperties)) return {};
    return [object, property, part, &track](float time) {
        if (!object) return;
        const Vec4 keyed = track.NumbersAt(time);
        // Whole values skip the read. A single part reads the present value each time, so tracks
        // for x and y of one property do not undo each other.
        property->set(*object, part == kAllParts ? keyed : Merge(property->get(*object), keyed, part));
    };
}

AnimatedProperty BindMaterial(Ref<Renderer> renderer, std::string name, int part, const Track& track) {
    // A renderer without a material is accepted, and the function does nothing until there is one.
    // A material that lacks the name is refused at once.
    if (!renderer || (renderer->material && !renderer->material->Has(name))) return {};
    return [renderer, name = std::move(name), part, &track](float time) {
        if (!renderer || !renderer->material) return;
        Material& material = renderer->OwnMaterial();
        material.SetVector(name, Merge(material.GetVector(name), track.NumbersAt(time), part));
    };
}

AnimatedProperty BindField(SceneObject& object, std::string_view name, int part, const Track& track) {
    const auto [type, fieldName] = Types::FindOwner(name);
    const Ref<Component> component = type ? object.Get(*type) : nullptr;
    if (!component) return {};
    if (fieldName == "enabled") {
        return [component, &track](float time) {
            if (component) component->SetEnabled(track.KeyAt(time).numbers.x != 0);
        };
    }

    const FieldInfo* field = component->type().FindField(fieldName);
    if (!field || !field->assign) return {};
    void* value = field->address(component.get());
    const std::span<float> floats = field->type->Floats(value);
    // The signed size lets kAllParts, -1, pass. A ".z" on a field of two floats is refused, as 2
    // >= 2, and so is any part of a field that has no floats.
    if (part >= std::ssize(floats)) return {};
    if (!floats.empty()) {
        // The span leads into the component's memory, so the component must be tested before the
        // floats are touched.
        return [component, floats, part, &track](float time) {
            if (!component) return;
            const Vec4 keyed = track.NumbersAt(time);
            if (part == kAllParts)
                std::copy_n(&keyed.x, floats.size(), floats.begin());
            else
                floats[part] = keyed.x;
        };
    }

    // Reading a value costs more than blending one, so it is done only when the key changes or the clip starts over.
    return
        [component, field, &track, set = static_cast<const Track::Key*>(nullptr), lastTime = 0.0f](float time) mutable {
            const Track::Key& key = track.KeyAt(time);
            // A track with one key always yields the same key, so without this test a repeat of
            // the clip would not set the value again. An equal time counts as a restart as well.
            const bool rewound = time <= std::exchange(lastTime, time);
            // The remembered key starts as null, so the first call always reads the value.
            if (!component || (std::exchange(set, &key) == &key && !rewound)) return;
            ReadContext context(component->label());
            component->type().ReadField(component.get(), field->name, *key.value, context);
        };
}

}  // namespace

AnimatedProperty BindProperty(SceneObject& root, std::string_view name, const Track& track, ReadContext& context) {
    constexpr std::string_view kMaterial = "material.";
    // "Barrel/Glow:material._Color.a" gives the child Barrel/Glow, part 3 and the property
    // "material._Color", which goes to BindMaterial as "_Color".
    const size_t colon = name.find(':');
    SceneObject* object = colon == name.npos ? &root : root.FindChild(name.substr(0, colon));
    std::string_view property = colon == name.npos ? name : name.substr(colon + 1);
    const int part = TakePart(property);

    // The part is already off, so "position.x" has no dot left and goes to BindObject. Materials
    // are tested before fields because their names contain a dot too.
    AnimatedProperty bound;
    if (object && property.starts_with(kMaterial))
        bound = BindMaterial(object->Get<Renderer>(), std::string(property.substr(kMaterial.size())), part, track);
    else if (object && property.find('.') != property.npos)
        bound = BindField(*object, property, part, track);
    else if (object)
        bound = BindObject(object, property, part, track);

    if (!bound) context.Error(fmt::format("there is no \"{}\" to animate", name));
    return bound;
}

}  // namespace gr
