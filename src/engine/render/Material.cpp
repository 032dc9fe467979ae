/*
 * Builds materials from JSON and keeps their values in a short list searched by name. Loading goes
 * from Load through FromJson to ReadProperty, which writes through Slot, as the setters do. The
 * getters look for a set value first, and GetVector then falls back on the shader's default.
 */
#include "engine/render/Material.h"

#include "engine/core/Json.h"

namespace gr {

std::shared_ptr<Material> Material::Load(const std::string& path) {
    const std::string source = path + std::string(kExtension);
    const std::optional<Json> json = ParseJson(Resources::ReadFile(path, kExtension).value_or(""), source);
    ReadContext context(source);
    return json ? FromJson(*json, context) : nullptr;
}

std::shared_ptr<Material> Material::FromJson(const Json& json, ReadContext& context) {
    if (!json.is_object()) {
        context.Error("a material must be an object");
        return nullptr;
    }
    std::shared_ptr<Material> base;
    if (json.contains("base")) ReadJson(base, json["base"], context);
    // The base may be shared with others, so the changes go into a copy.
    std::shared_ptr<Material> material = base ? base->Clone() : std::make_shared<Material>();

    if (json.contains("shader")) {
        std::string name;
        ReadJson(name, json["shader"], context);
        material->shader = Shader::Find(name);
    }
    // The shader may also come from the base. It must be settled before the loop below, since
    // ReadProperty looks every name up in it; the order of keys in the file therefore does not
    // matter.
    if (!material->shader) {
        context.Error(fmt::format("there is no shader {}", DumpJson(json.value("shader", Json("")))));
        return nullptr;
    }
    for (const auto& [key, value] : json.items()) {
        const ReadContext::Step step(context, key);
        if (key == "keywords")
            ReadJson(material->keywords_, value, context);
        else if (key != "base" && key != "shader")
            material->ReadProperty(key, value, context);
    }
    return material;
}

// The form of the value decides where it goes: "Texture/spark" is a texture, "#2FE6C4" is read as
// a value, and [2, 3] becomes (2, 3, 0, 0). An undeclared name is reported and skipped, and the
// rest of the material still loads.
void Material::ReadProperty(const std::string& name, const Json& json, ReadContext& context) {
    if (!shader->source().FindProperty(name))
        context.Error(fmt::format("the shader {} has no such property", shader->name()));
    else if (json.is_string() && !json.get_ref<const std::string&>().starts_with('#'))
        ReadJson(Slot(name).texture, json, context);
    else if (json.is_array() && json.size() == 2 && json[0].is_number() && json[1].is_number())
        SetVector(name, Vec4(json[0].get<float>(), json[1].get<float>(), 0, 0));
    else
        ReadJson(Slot(name).value, json, context);
}

// Values and keywords become the copy's own; the shader and the textures stay shared.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(shader);
    copy->properties_ = properties_;
    copy->keywords_ = keywords_;
    return copy;
}

bool Material::Has(std::string_view name) const {
    return Find(name) || (shader && shader->source().FindProperty(name));
}

Vec4 Material::GetVector(std::string_view name) const {
    if (const Property* property = Find(name)) return property->value;
    const ShaderSource::Property* declared = shader ? shader->source().FindProperty(name) : nullptr;
    return declared ? declared->fallback : Vec4();
}

const Texture* Material::GetTexture(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->texture.get() : nullptr;
}

bool Material::HasKeyword(std::string_view keyword) const {
    return std::ranges::find(keywords_, keyword) != keywords_.end();
}

// Switching on twice leaves one entry, and switching off an absent keyword does nothing.
void Material::SetKeyword(std::string_view keyword, bool on) {
    if (!on)
        std::erase(keywords_, keyword);
    else if (!HasKeyword(keyword))
        keywords_.emplace_back(keyword);
}

const Material::Property* Material::Find(std::string_view name) const {
    const auto found = std::ranges::find(properties_, name, &Property::name);
    return found == properties_.end() ? nullptr : &*found;
}

// Entries are added only here, and only after a search, so no name appears twice. Adding may move
// the list: use the reference before the next call.
Material::Property& Material::Slot(std::string_view name) {
    const auto found = std::ranges::find(properties_, name, &Property::name);
    return found != properties_.end() ? *found : properties_.emplace_back(Property{std::string(name)});
}

}  // namespace gr
