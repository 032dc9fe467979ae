#include "engine/scene/TemplateContext.h"

#include "engine/scene/Template.h"

namespace gr {

TemplateContext::TemplateContext(std::string_view file, SceneObject& object)
    : ReadContext(fmt::format("{}: {}", file, object.path())), object_(object) {}

std::vector<Object*> TemplateContext::Resolve(std::string_view reference, const TypeInfo& type) {
    const TypeInfo* component = &type == &TypeOf<SceneObject>() ? nullptr : &type;
    const bool allChildren = reference.ends_with("/*");
    SceneObject* found =
        allChildren ? FindObject(reference.substr(0, reference.size() - 2), nullptr) : FindObject(reference, component);
    if (!found) {
        Error(fmt::format("no {} at \"{}\"", type.name, reference));
        return {};
    }

    std::vector<Object*> targets;
    for (SceneObject* object : allChildren ? found->children() : std::vector{found}) {
        if (!component)
            targets.push_back(object);
        else if (Component* part = object->Get(*component))
            targets.push_back(part);
        else
            Error(fmt::format("{} has no {}", object->path(), type.name));
    }
    return targets;
}

SceneObject* TemplateContext::FindObject(std::string_view reference, const TypeInfo* component) {
    const auto fits = [&](SceneObject* object) {
        return object && (!component || object->Get(*component)) ? object : nullptr;
    };

    if (reference.starts_with('@')) {
        if (!Resources::Has<Template>(reference.substr(1))) return nullptr;
        const auto other = Resources::Load<Template>(reference.substr(1));
        return other ? &other->root() : nullptr;
    }
    if (reference.empty()) {
        if (!component) return nullptr;
        // The object itself and its ancestors are tried before anything below them, so a component
        // on a distant parent wins over one on a child.
        for (SceneObject* above = &object_; above; above = above->parent())
            if (fits(above)) return above;
        return Nearest([&](SceneObject& object) { return fits(&object); }, component->name);
    }

    const size_t slash = reference.find('/');
    const std::string_view first = reference.substr(0, slash);
    const auto follow = [&](SceneObject& start) {
        return slash == reference.npos ? &start : start.FindChild(reference.substr(slash + 1));
    };
    if (first == ".") return follow(object_);
    if (first == "..") {
        // Each round strips three characters and climbs one parent, so "../../Icon" leaves "Icon"
        // to be found below the grandparent. A plain ".." ends empty and gives the parent itself;
        // climbing past the root gives null.
        SceneObject* above = &object_;
        for (; above && reference.starts_with(".."); above = above->parent())
            reference.remove_prefix(std::min<size_t>(3, reference.size()));
        return above && !reference.empty() ? above->FindChild(reference) : above;
    }
    // The rest of the path and the component are part of the match, so for "Bar/Icon" a "Bar"
    // without an "Icon" is passed over and the search goes on.
    return Nearest([&](SceneObject& object) { return object.name == first ? fits(follow(object)) : nullptr; },
                   reference);
}

// Searches level by level from the object itself downward, then from each ancestor in turn,
// skipping the branch already searched. A level is finished before its hit is returned, so that
// two hits at one depth are reported; the later one is then used.
SceneObject* TemplateContext::Nearest(const std::function<SceneObject*(SceneObject&)>& match,
                                      std::string_view reference) {
    const SceneObject* searched = nullptr;
    for (SceneObject* top = &object_; top; searched = top, top = top->parent()) {
        for (std::vector<SceneObject*> level{top}; !level.empty();) {
            SceneObject* found = nullptr;
            std::vector<SceneObject*> below;
            for (SceneObject* object : level) {
                if (object == searched) continue;
                if (SceneObject* hit = match(*object)) {
                    if (found) Error(fmt::format("\"{}\" could be {} or {}", reference, found->path(), hit->path()));
                    found = hit;
                }
                below.insert(below.end(), object->children().begin(), object->children().end());
            }
            if (found) return found;
            level = std::move(below);
        }
    }
    return nullptr;
}

}  // namespace gr
