#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/reflect/Enum.h"

namespace gr {

/// Queues are drawn in this order. The backdrop that glass refracts is all that comes before Transparent.
BOOST_DEFINE_ENUM_CLASS(RenderQueue, Background, Opaque, Transparent, Overlay)
/// Shaders put out premultiplied alpha, so one that adds light blends too, with alpha 0.
BOOST_DEFINE_ENUM_CLASS(BlendMode, Off, On)
BOOST_DEFINE_ENUM_CLASS(CullMode, Off, Back, Front)
BOOST_DEFINE_ENUM_CLASS(DepthMode, Off, Test, Write)

/// A shader file taken apart. It is GLSL ES 3.00 with both stages in one text, and a few additions:
///
///     #pragma queue Transparent       // these four are the defaults
///     #pragma blend On
///     #pragma cull Off
///     #pragma depth Test
///     #pragma refracts                // it reads u_Backdrop
///     #pragma passes 2                // PASS is defined as 0, then 1
///     #pragma keyword ENABLE_FOG      // defined while the material has it switched on
///     #pragma repeat _Noise           // this texture tiles
///     #include "Common"               // Shader/Include/Common.glsl, once
///     uniform vec4 _Color = vec4(1, 1, 1, 1);     // a name that begins with "_" is a material property
///     varying vec2 uv;
///     #ifdef VERTEX ... #else ... #endif
///
/// Shader/Include/Common.glsl lists what the engine supplies.
struct ShaderSource {
    struct Property {
        std::string name;
        Vec4 fallback;
    };

    RenderQueue queue = RenderQueue::Transparent;
    BlendMode blend = BlendMode::On;
    CullMode cull = CullMode::Off;
    DepthMode depth = DepthMode::Test;
    bool refracts = false;
    int passes = 1;
    std::vector<std::string> keywords;
    std::vector<std::string> repeating;
    std::vector<Property> properties;
    std::string code;

    /// Reads the file and its includes. Logs what is wrong and returns nothing.
    static std::optional<ShaderSource> Read(const std::string& path);

    const Property* FindProperty(std::string_view name) const;
};

}  // namespace gr
