// Glass, lit from the viewer's upper left. With REFRACTION it shows the backdrop bent; without, it lets it through.
// Pass 0 draws solids, pass 1 the ribbons of a SlabRenderer. Both smooth their own outlines.
#pragma passes 2
#pragma cull Back
#include "Common"

uniform vec4 _ColorGlass = vec4(0.4, 0.6, 1, 0.4);  // alpha: how dense the glass is, from clear to opaque
uniform float _EmissiveIntensity = 0.0;             // how much it shines by itself; above 0.5 its heart burns white
uniform vec4 _SpecColor = vec4(1);                  // of highlights, reflections and rims
uniform float _SpecularIntensity = 1.0;
uniform float _FresnelStrength = 1.0;      // of the rims
uniform float _Glossiness = 0.5;           // 0 to 1: how tight the highlight is
uniform float _NormalIntensity = 0.0;      // how deep the hatching is cut
uniform float _ReflectionIntensity = 0.3;  // of the bands of light that lie across it
uniform float _BlurReflection = 0.3;       // 0 to 1: how soft they are
uniform float _Refraction = 0.0;           // in picture heights, at a grazing angle
uniform float _Transparency = 1.0;         // fades the whole: 0 is invisible
uniform float _RefractionOffsetX = 0.0;
uniform float _RefractionOffsetY = 0.0;

#ifndef VERTEX
float Peak(float distance, float width) { return Saturate(1.0 - abs(distance) / width); }
float Square(float value) { return value * value; }
float Burning() { return Saturate(2.0 * _EmissiveIntensity - 1.0); }

// Away from the light the colour deepens rather than greys.
vec3 Body(float light) { return mix(_ColorGlass.rgb * _ColorGlass.rgb * vec3(0.5, 0.44, 0.65), _ColorGlass.rgb, light); }

// What is left of the light among grooves that lie a unit of `place` apart, with sides `soft` wide.
float Hatching(float place, float soft) {
    return 1.0 - _NormalIntensity * Saturate((abs(fract(place) - 0.5) - 0.25) / soft + 0.5);
}

// The bands stand still on the screen, so they slide along whatever turns.
vec3 Reflection(float bend) {
    float place = dot(gl_FragCoord.xy, vec2(5.5, 3.5)) / u_TargetSize.y + bend;
    return _SpecColor.rgb * (Square(Peak(fract(place) - 0.5, 0.1 + 0.4 * _BlurReflection)) * _ReflectionIntensity);
}

// Adds what lies behind a surface that leans by `slope` on the screen.
vec4 Filled(vec3 light, float density, vec2 slope) {
    vec4 color = vec4(light, density);
#ifdef REFRACTION
    vec2 bent = (gl_FragCoord.xy - slope * (_Refraction * u_TargetSize.y)) / u_TargetSize;
    vec3 behind = Unfiltered(u_Backdrop, bent + vec2(_RefractionOffsetX, _RefractionOffsetY)).rgb;
    // It gathers light, and still lets a little of any other glass through.
    color += vec4(behind * (0.5 + _ColorGlass.rgb), 0.75) * (1.0 - density);
#endif
    return min(color, 1.0);
}
#endif

#if PASS == 0
#include "GlassSolid"
#else
#include "GlassSlab"
#endif
