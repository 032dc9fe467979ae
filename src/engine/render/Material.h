#pragma once

#include <string>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace gr {

/// A shader with values for its properties. A value outlives a change of shader; one that is not set has the shader's
/// default. In a file of its own, or in place in a template:
///
///     {"shader": "Effect/Glow", "_TintColor": "#2FE6C4", "_Amount": 0.5, "_MainTex": "Texture/spark",
///      "keywords": ["ENABLE_FOG"]}
///     {"base": "Material/Spark", "_Amount": 1}      // a copy of another, changed
class Material : public Asset {
public:
    static constexpr std::string_view kExtension = ".material.json";
    static std::shared_ptr<Material> Load(const std::string& path);
    static std::shared_ptr<Material> FromJson(const Json& json, ReadContext& context);

    explicit Material(std::shared_ptr<Shader> shader = nullptr) : shader(std::move(shader)) {}

    /// Without one nothing is drawn.
    std::shared_ptr<Shader> shader;

    std::shared_ptr<Material> Clone() const;

    /// Whether it is set or the shader declares it.
    bool Has(std::string_view name) const;

    // A float is kept in all four parts of a vector, so either may be read as the other. Unknown names read as zero.
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const { return GetVector(name); }
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetVector(std::string_view name, Vec4 value) { Slot(name).value = value; }
    void SetColor(std::string_view name, Color value) { SetVector(name, value); }
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }

    /// A texture that is not set samples as white.
    const Texture* GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        Slot(name).texture = std::move(texture);
    }

    /// These set the properties "<name>Scale" and "<name>Offset".
    void SetTextureScale(std::string_view name, Vec2 scale) { SetVector(std::string(name) + "Scale", {scale, 0, 0}); }
    void SetTextureOffset(std::string_view name, Vec2 offset) {
        SetVector(std::string(name) + "Offset", {offset, 0, 0});
    }

    bool HasKeyword(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool on);

private:
    struct Property {
        std::string name;
        Vec4 value;
        std::shared_ptr<Texture> texture;
    };

    const Property* Find(std::string_view name) const;
    Property& Slot(std::string_view name);
    void ReadProperty(const std::string& name, const Json& json, ReadContext& context);

    std::vector<Property> properties_;
    std::vector<std::string> keywords_;
};

}  // namespace gr
