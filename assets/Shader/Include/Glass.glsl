// Glass, lit from the viewer's upper left. With REFRACTION it shows the backdrop bent; without, it lets it through.
#pragma cull Back
#include "Common"

varying vec3 v_Normal;  // in view space
varying vec3 v_Local;

#ifdef VERTEX
void main() {
    v_Normal = mat3(u_View) * (mat3(u_Model) * a_Normal);
    v_Local = a_Position;
    gl_Position = u_ViewProjection * (u_Model * vec4(a_Position, 1.0));
}
#else
uniform vec4 _ColorGlass = vec4(0.4, 0.6, 1, 0.4);  // alpha: how dense the glass is, from clear to opaque
uniform float _EmissiveIntensity = 0.5;            // how much of its colour it has without light
uniform vec4 _SpecColor = vec4(1);                 // of highlights, reflections and rims
uniform float _SpecularIntensity = 1.0;
uniform float _FresnelStrength = 1.0;      // of the rims
uniform float _Glossiness = 0.5;           // 0 to 1: how tight the highlight is
uniform float _NormalIntensity = 0.0;      // how deep the hatching is cut
uniform float _ReflectionIntensity = 0.3;  // of two long lamps
uniform float _BlurReflection = 0.3;
uniform float _Refraction = 0.0;    // in picture heights, at a grazing angle
uniform float _Transparency = 1.0;  // fades the whole: 0 is invisible
uniform float _RefractionOffsetX = 0.0;
uniform float _RefractionOffsetY = 0.0;

// 1 on a ridge, 0 in a groove. A ring lies about its origin and gets spirals, which cross it at 45 degrees at any
// radius; a small solid gets planes.
float Hatching() {
    float radius = length(v_Local.xy);
    float turns = radius > 0.35 ? (atan(v_Local.x, v_Local.y) + log(radius)) * (52.0 / 6.2832) : dot(v_Local, vec3(7.0));
    return Saturate((abs(fract(turns) - 0.5) - 0.25) * (3.0 + radius * 3.0) + 0.5);
}

void main() {
    vec3 normal = v_Normal * inversesqrt(dot(v_Normal, v_Normal) + 1e-12);
    float grazing = 1.0 - Saturate(-normal.z);
    float lit = dot(normal, vec3(-0.45, 0.6, -0.66));
    float highlight = Saturate(1.0 - (1.0 - dot(normal, vec3(-0.3, 0.5, -0.8124))) * (4.0 + 60.0 * _Glossiness));
    float lamps = abs(abs(dot(normal.xy, vec2(0.6, -0.8)) + 0.12) - 0.5);
    lamps = Saturate(1.0 - lamps / (0.04 + 0.4 * _BlurReflection));
    float rim = smoothstep(0.06, 0.55, grazing);
    float groove = _NormalIntensity > 0.0 ? (1.0 - Hatching()) * _NormalIntensity : 0.0;

    float density = mix(_ColorGlass.a, 1.0, rim * 0.7);
    vec3 body = _ColorGlass.rgb * mix(Saturate(lit * 0.6 + 0.45), 1.0, _EmissiveIntensity) * density * (1.0 - groove);
    float gleam = highlight * highlight * _SpecularIntensity + lamps * lamps * _ReflectionIntensity + rim * _FresnelStrength;
    vec4 color = vec4(body + _SpecColor.rgb * gleam * (1.0 - 0.6 * groove), density);

#ifdef REFRACTION
    vec2 bent = normal.xy * _Refraction * vec2(u_TargetSize.y / u_TargetSize.x, 1.0);
    vec3 behind = textureLod(u_Backdrop, gl_FragCoord.xy / u_TargetSize - bent + vec2(_RefractionOffsetX, _RefractionOffsetY), 0.0).rgb;
    // It gathers light, and still lets a little of any other glass through.
    color += vec4(behind * (1.0 + _ColorGlass.rgb), 0.75) * (1.0 - density);
#endif
    o_Color = min(color, 1.0) * Saturate(_Transparency);
}
#endif
