/*
 * Writes the blend of two glass looks into a material by walking the described fields, so a field
 * left out of the DESCRIBE list is not written.
 */
#include "stage/colors/GlassShaderAttribute.h"

#include "engine/core/reflect/Describe.h"
#include "engine/render/Material.h"

namespace gr {

DESCRIBE(GlassShaderAttribute, void, _ColorGlass, _EmissiveIntensity, _SpecColor, _SpecularIntensity, _FresnelStrength,
         _Glossiness, _NormalIntensity, _ReflectionIntensity, _BlurReflection, _Refraction, _Transparency,
         _RefractionOffsetX, _RefractionOffsetY);

void BlendGlass(Material& material, const GlassShaderAttribute& from, const GlassShaderAttribute& to, float progress) {
    for (const FieldInfo& field : TypeOf<GlassShaderAttribute>().fields) {
        const auto valueIn = [&](GlassShaderAttribute look) {
            // A float gives one part, which fills all four components, and a Color gives four, so
            // one SetVector call serves both.
            const std::span<float> parts = field.type->Floats(field.address(&look));
            return parts.size() == 1 ? Vec4(parts[0]) : Vec4(parts[0], parts[1], parts[2], parts[3]);
        };
        material.SetVector(field.name, glm::mix(valueIn(from), valueIn(to), Clamp01(progress)));
    }
}

}  // namespace gr
