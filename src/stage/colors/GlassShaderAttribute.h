#pragma once

#include "engine/core/Math.h"

namespace gr {

class Material;

/// One look of glass. Each field feeds the property of its name; Shader/Include/Glass.glsl says what they do.
struct GlassShaderAttribute {
    Color _ColorGlass{1};
    float _EmissiveIntensity = 0;
    Color _SpecColor{1};
    float _SpecularIntensity = 0;
    float _FresnelStrength = 0;
    float _Glossiness = 0;
    float _NormalIntensity = 0;
    float _ReflectionIntensity = 0;
    float _BlurReflection = 0;
    float _Refraction = 0;
    float _Transparency = 1;
    float _RefractionOffsetX = 0;
    float _RefractionOffsetY = 0;

    bool operator==(const GlassShaderAttribute&) const = default;
};

/// Gives the material the blend of two looks; `progress` is held to 0..1.
void BlendGlass(Material& material, const GlassShaderAttribute& from, const GlassShaderAttribute& to, float progress);

}  // namespace gr
