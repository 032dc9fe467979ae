/*
 * Turns a template's JSON into a dormant tree of objects that can be cloned. Expander first
 * resolves includes, repeats and overrides into Nodes, each with its list of patches from the most
 * basic to the most specific. Build then creates the objects, their own values and their
 * components, and SetFields fills in the component fields in a second pass. Later patches win over
 * earlier ones throughout. Nodes point into JSON held by the Expander, so it has to live until the
 * last pass is done.
 */
#include "engine/scene/Template.h"

#include <deque>

#include "engine/core/Json.h"
#include "engine/core/reflect/Describe.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateContext.h"

namespace gr {

/// The "rect" of an object. What is left out stays as it was.
struct RectPatch {
    std::optional<Vec2> anchor, pivot, position, size;
    std::optional<Vec4> anchors;
};
DESCRIBE(RectPatch, void, anchor, anchors, pivot, position, size);

/// The values of an object itself.
struct ObjectPatch {
    std::optional<bool> active;
    std::optional<std::string> layer;
    std::optional<Vec3> position, rotation, scale;
};
DESCRIBE(ObjectPatch, void, active, layer, position, rotation, scale);

namespace {

/// One file's say about an object.
struct Patch {
    // Not owned: points into a document or a repeated copy that the Expander keeps.
    const Json* json;
    std::string file;
};

/// An object with its includes and overrides worked out: the patches in the order in which they apply.
struct Node {
    std::string name;
    std::vector<Patch> patches;
    std::vector<Node> children;
    SceneObject* object = nullptr;
    // Keyed by the full JSON key, suffix included, so that patches for "Foo" and "Foo#2" reach
    // different components of one type.
    std::vector<std::pair<std::string, Component*>> components;
};

bool IsComponentKey(std::string_view key) {
    // The first letter alone decides: "Foo" and "Foo#2" name components, "foo" does not.
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

bool IsStructureKey(std::string_view key) {
    // The Expander deals with these, so ApplyOwnValues must pass over them.
    constexpr std::string_view kKeys[] = {"name", "include", "override", "children", "repeat"};
    return std::ranges::count(kKeys, key) > 0;
}

const Json* MemberOf(const Json& json, const std::string& key) {
    const auto found = json.find(key);
    // A key that is present with the value null gives a pointer to that null, not a null pointer.
    // AddComponents and SetFields depend on the difference.
    return found == json.end() ? nullptr : &*found;
}

template <class T>
T ReadMember(const Json& json, const std::string& key, T value, ReadContext& context) {
    const ReadContext::Step step(context, key);
    if (const Json* member = MemberOf(json, key)) ReadJson(value, *member, context);
    return value;
}

/// A text that is nothing but "{n}" or "{i}" becomes a number, except as a name.
void Substitute(Json& json, std::string_view mark, int number, bool isName = false) {
    if (json.is_structured()) {
        // Only values are replaced, not keys, and the walk covers nested children too. With number
        // 3 and mark "{n}", "Slot{n}" becomes "Slot3" and a plain "{n}" becomes the number 3, but
        // a name of "{n}" becomes the text "3".
        for (auto each = json.begin(); each != json.end(); ++each)
            Substitute(*each, mark, number, json.is_object() && each.key() == "name");
    } else if (json.is_string()) {
        auto& text = json.get_ref<std::string&>();
        if (text == mark && !isName) {
            json = number;
            return;
        }
        for (size_t at = 0; (at = text.find(mark, at)) != text.npos;)
            text.replace(at, mark.size(), std::to_string(number));
    }
}

/// The shallowest descendant whose name is the first of `path`, and from there down the rest of it.
Node* FindNode(Node& top, std::string_view path, bool anyDepth = true) {
    const size_t slash = path.find('/');
    // The queue makes the search breadth first. For "Bar/Icon", "Bar" may lie at any depth but
    // "Icon" must be its direct child; a "Bar" without one is passed over and the search goes on.
    // The top node itself is never a match.
    for (std::deque<Node*> open{&top}; !open.empty(); open.pop_front()) {
        for (Node& child : open.front()->children) {
            if (child.name == path.substr(0, slash))
                if (Node* found = slash == path.npos ? &child : FindNode(child, path.substr(slash + 1), false))
                    return found;
            if (anyDepth) open.push_back(&child);
        }
    }
    return nullptr;
}

/// Turns a file and those it includes into a tree of nodes, which point into the documents kept here.
class Expander {
public:
    std::optional<Node> ExpandFile(const std::string& path) {
        const std::string file = path + std::string(Template::kExtension);
        if (!documents_.contains(path)) {
            const auto text = Resources::ReadFile(path, Template::kExtension);
            // A failure is stored as well, so a missing or malformed file is read only once.
            documents_[path] = text ? ParseJson(*text, file) : std::nullopt;
        }
        const std::optional<Json>& json = documents_[path];
        // The stack holds the files now being expanded, so a file that reaches itself again is
        // refused, while including the same file twice side by side is fine.
        if (!json || std::ranges::count(including_, path) > 0) return std::nullopt;

        including_.push_back(path);
        Node node = Expand(*json, file);
        including_.pop_back();
        // A file without a name of its own is called after the last part of its path, even if it
        // includes one that has a name: "ui/Panel" gives "Panel". Without a slash, rfind returns
        // npos, and adding 1 wraps to 0, which keeps the whole path.
        if (!json->contains("name")) node.name = path.substr(path.rfind('/') + 1);
        return node;
    }

private:
    Node Expand(const Json& json, const std::string& file) {
        ReadContext context(file);
        Node node;
        if (const auto path = ReadMember<std::string>(json, "include", "", context); !path.empty()) {
            // The included tree becomes the base, and this object's own patch goes on top of it in
            // Apply. If the include fails, the object is still built from its own values.
            if (std::optional<Node> included = ExpandFile(path))
                node = std::move(*included);
            else
                context.Error(fmt::format("cannot include \"{}\": it is missing, malformed or includes itself", path));
        }
        Apply(node, json, file);
        return node;
    }

    void Apply(Node& node, const Json& json, const std::string& file) {
        ReadContext context(file);
        if (!json.is_object()) return context.Error(fmt::format("expected an object, not {}", json.type_name()));
        // An override without a name keeps the one the node has.
        node.name = ReadMember(json, "name", node.name, context);
        node.patches.push_back({&json, file});
        const ReadContext::Step step(context, node.name);

        // Children are added before overrides are looked up, so an override can reach the object's
        // own children as well as included ones. An override may itself add children to its
        // target.
        if (const Json* children = MemberOf(json, "children")) {
            if (!children->is_array()) return context.Error("children must be a list");
            for (const Json& child : *children) AddChildren(node, child, file, context);
        }
        if (const Json* overrides = MemberOf(json, "override")) {
            if (!overrides->is_object()) return context.Error("override must be an object");
            for (auto each = overrides->begin(); each != overrides->end(); ++each) {
                if (Node* target = FindNode(node, each.key()))
                    Apply(*target, *each, file);
                else
                    context.Error(fmt::format("nothing named \"{}\" to override", each.key()));
            }
        }
    }

    void AddChildren(Node& parent, const Json& json, const std::string& file, ReadContext& context) {
        if (!json.contains("repeat")) return parent.children.push_back(Expand(json, file));
        // A count of zero or less adds nothing. "repeat" stays in each copy but does no harm, as
        // Expand does not look at it.
        for (int i = 0, count = ReadMember(json, "repeat", 1, context); i < count; ++i) {
            Json& copy = repeats_.emplace_back(json);
            // Done before Expand, so an "include" path can hold a mark too. For the first copy
            // "{i}" is 0 and "{n}" is 1.
            Substitute(copy, "{i}", i);
            Substitute(copy, "{n}", i + 1);
            parent.children.push_back(Expand(copy, file));
        }
    }

    // A map and a deque, because patches keep pointers to the values: neither container moves its
    // elements when more are added at the end or inserted during nested includes. A vector would
    // leave those pointers dangling.
    std::map<std::string, std::optional<Json>> documents_;
    std::deque<Json> repeats_;
    std::vector<std::string> including_;
};

void ApplyRect(UiRect& rect, const Json& json, ReadContext& context) {
    const ReadContext::Step step(context, "rect");
    RectPatch patch;
    if (json == "fill")
        patch = {.position = Vec2(0), .size = Vec2(0), .anchors = Vec4(0, 0, 1, 1)};
    else
        ReadJson(patch, json, context);

    if (patch.anchor) rect.SetAnchors(*patch.anchor, *patch.anchor);
    // Applied after "anchor", so it wins if one patch gives both. The four numbers are the two
    // corners: x and y of the first, then of the second.
    if (const auto& anchors = patch.anchors) rect.SetAnchors({anchors->x, anchors->y}, {anchors->z, anchors->w});
    if (patch.pivot) rect.SetPivot(*patch.pivot);
    if (patch.size) rect.SetSizeDelta(*patch.size);
    if (patch.position) rect.SetAnchoredPosition(*patch.position);
}

void ApplyOwnValues(SceneObject& object, const Json& json, ReadContext& context) {
    ObjectPatch patch;
    for (auto each = json.begin(); each != json.end(); ++each)
        if (!IsComponentKey(each.key()) && !IsStructureKey(each.key()) && each.key() != "rect")
            TypeOf<ObjectPatch>().ReadField(&patch, each.key(), *each, context);

    // The tree is dormant while it is built, so this only sets the switch and runs no hooks.
    if (patch.active) object.SetActive(*patch.active);
    if (patch.layer) object.layer = LayerByName(*patch.layer);
    if (patch.position) object.SetLocalPosition(*patch.position);
    if (patch.rotation) object.SetLocalEulerAngles(*patch.rotation);
    if (patch.scale) object.SetLocalScale(*patch.scale);

    if (const Json* rect = MemberOf(json, "rect")) {
        // A new rectangle starts from the local position, which may have been set just above or by
        // an earlier patch. An existing one is only patched.
        if (!object.rect()) object.EnsureRect().SetAnchoredPosition(Vec2(object.localPosition()));
        ApplyRect(*object.rect(), *rect, context);
    }
}

/// What the last patch that mentions a component says of it.
const Json& LastWord(const Node& node, const std::string& key) {
    // The result is used unchecked, so at least one patch must contain the key. AddComponents
    // guarantees this by taking the key from one of them.
    const auto mentions = [&](const Patch& patch) { return patch.json->contains(key); };
    return std::find_if(node.patches.rbegin(), node.patches.rend(), mentions)->json->at(key);
}

void AddComponents(Node& node, const Patch& patch, ReadContext& context) {
    for (auto each = patch.json->begin(); each != patch.json->end(); ++each) {
        const std::string& key = each.key();
        // A last word of null removes the component: if an included file has "Foo" with fields and
        // an override says "Foo": null, it is not made at all.
        if (!IsComponentKey(key) || LastWord(node, key).is_null()) continue;
        if (std::ranges::any_of(node.components, [&](const auto& made) { return made.first == key; })) continue;

        // What follows "#" only tells components of one type apart, so "Foo#2" looks up the type
        // "Foo".
        const TypeInfo* type = Types::Find(std::string_view(key).substr(0, key.find('#')));
        if (type && type->create && type->IsA(TypeOf<Component>()))
            node.components.emplace_back(key, &node.object->Add(*type));
        else
            context.Error(fmt::format("there is no component {}", key));
    }
}

void Build(Node& node, SceneObject& object) {
    node.object = &object;
    object.name = node.name;
    for (const Patch& patch : node.patches) {
        TemplateContext context(patch.file, object);
        ApplyOwnValues(object, *patch.json, context);
        AddComponents(node, patch, context);
    }
    // Create copies the parent's layer, so children are made only after all of the parent's
    // patches have been applied. A child that names no layer then gets the parent's final one.
    for (Node& child : node.children) Build(child, Scene::Create({}, &object));
}

/// A field that a later patch replaces is not read at all, so what it names need not exist. Records add up instead.
bool IsReplaced(std::span<const Patch> later, const std::string& key, const std::string& field) {
    return std::ranges::any_of(later, [&](const Patch& patch) {
        const Json* fields = MemberOf(*patch.json, key);
        const Json* value = fields ? MemberOf(*fields, field) : nullptr;
        // If one patch sets a field to "a" and a later one to "b", only "b" is read. With {"x": 1}
        // and then {"y": 2}, both are read, in that order.
        return value && !value->is_object();
    });
}

void SetFields(const Node& node, const std::string& key, Component& component) {
    for (auto patch = node.patches.begin(); patch != node.patches.end(); ++patch) {
        const Json* fields = MemberOf(*patch->json, key);
        if (!fields || fields->is_null()) continue;
        TemplateContext context(patch->file, *node.object);
        const ReadContext::Step step(context, key);
        if (!fields->is_object()) {
            context.Error("expected an object of fields");
            continue;
        }
        // Goes through SetEnabled instead of the described fields, hence the exclusion below. A
        // patch that does not mention it passes the present value back in.
        component.SetEnabled(ReadMember(*fields, "enabled", component.enabled(), context));
        for (auto field = fields->begin(); field != fields->end(); ++field)
            if (field.key() != "enabled" && !IsReplaced({patch + 1, node.patches.end()}, key, field.key()))
                component.type().ReadField(&component, field.key(), *field, context);
    }
}

void SetFields(const Node& node) {
    for (const auto& [key, component] : node.components) SetFields(node, key, *component);
    for (const Node& child : node.children) SetFields(child);
}

}  // namespace

std::shared_ptr<Template> Template::Load(const std::string& path) {
    Expander expander;
    std::optional<Node> root = expander.ExpandFile(path);
    // A missing, malformed or self-including file yields no node, and Spawn turns the null
    // returned here into a null object.
    if (!root) return nullptr;

    // Fields are read once the whole tree stands, since they refer to any part of it.
    Build(*root, Scene::Get().CreateDormant());
    SetFields(*root);
    return std::make_shared<Template>(*root->object);
}

}  // namespace gr
