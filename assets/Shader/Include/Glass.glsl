// Glass, lit from the viewer's upper left. With REFRACTION it shows the backdrop bent; without, it lets it through.
#pragma cull Back
#include "Common"

varying vec3 v_Normal;  // in view space
varying vec3 v_Local;   // x and y of the mesh, and the distance from its outline as the camera sees it

#ifdef VERTEX
void main() {
    v_Normal = mat3(u_View) * (mat3(u_Model) * a_Normal);
    vec4 world = u_Model * vec4(a_Position, 1.0);
    // u is 1 along the edges of a face. Where a wall v deep shows beside one, the outline is that much farther out.
    vec3 wall = mat3(u_Model) * vec3(a_Normal.xy, 1e-5);
    float beside = a_Uv.y * max(dot(normalize(wall), normalize(u_CameraPosition - world.xyz)), 0.0);
    v_Local = vec3(a_Position.xy, (1.0 - a_Uv.x) * 0.075 + beside);
    gl_Position = u_ViewProjection * world;
}
#else
uniform vec4 _ColorGlass = vec4(0.4, 0.6, 1, 0.4);  // alpha: how dense the glass is, from clear to opaque
uniform float _EmissiveIntensity = 0.5;            // how much of its colour it has without light
uniform vec4 _SpecColor = vec4(1);                 // of highlights, reflections and rims
uniform float _SpecularIntensity = 1.0;
uniform float _FresnelStrength = 1.0;      // of the rims
uniform float _Glossiness = 0.5;           // 0 to 1: how tight the highlight is
uniform float _NormalIntensity = 0.0;      // how deep the hatching is cut
uniform float _ReflectionIntensity = 0.3;  // of the light that gathers at the far side
uniform float _BlurReflection = 0.3;
uniform float _Refraction = 0.0;    // in picture heights, at a grazing angle
uniform float _Transparency = 1.0;  // fades the whole: 0 is invisible
uniform float _RefractionOffsetX = 0.0;
uniform float _RefractionOffsetY = 0.0;

// 1 on a ridge, 0 in a groove. A ring lies about its origin and gets spirals, which cross it at 45 degrees at any
// radius; a small solid gets planes.
float Hatching() {
    float radius = length(v_Local.xy);
    float turns = radius > 0.35 ? (atan(v_Local.x, v_Local.y) + log(radius)) * (52.0 / 6.2832) : (v_Local.x + v_Local.y) * 7.0;
    return Saturate((abs(fract(turns) - 0.5) - 0.25) * (3.0 + radius * 3.0) + 0.5);
}

void main() {
    vec3 normal = v_Normal * inversesqrt(dot(v_Normal, v_Normal) + 1e-12);
    float lit = dot(normal, vec3(-0.5, 0.62, -0.6));
    float toward = dot(normal.xy, vec2(-0.62, 0.78));
    float highlight = Saturate(1.0 - (1.0 - dot(normal, vec3(-0.36, 0.52, -0.7746))) * (4.0 + 60.0 * _Glossiness));
    float lamp = Saturate(1.0 - abs(toward + 0.55) / (0.04 + 0.6 * _BlurReflection));
    float rim = smoothstep(0.14, 0.7, 1.0 + normal.z) * (0.4 + 0.9 * toward * toward);
    float groove = (1.0 - Hatching()) * _NormalIntensity;

    // Away from the light the colour deepens rather than greys, and light that has passed through gathers at the far side.
    vec3 deep = _ColorGlass.rgb * _ColorGlass.rgb * vec3(0.36, 0.4, 0.6);
    vec3 tint = mix(deep, _ColorGlass.rgb, Saturate(lit * 0.85 - 0.1 + _EmissiveIntensity));
    float density = mix(_ColorGlass.a, 1.0, Saturate(rim + lamp * 0.4));
    vec3 gleam = _SpecColor.rgb * (highlight * highlight * _SpecularIntensity + rim * _FresnelStrength) +
                 mix(_SpecColor.rgb, _ColorGlass.rgb, 0.5) * (lamp * lamp * _ReflectionIntensity);
    vec4 color = vec4((tint * density + gleam) * (1.0 - groove), density);

#ifdef REFRACTION
    vec2 bent = normal.xy * _Refraction * vec2(u_TargetSize.y / u_TargetSize.x, 1.0);
    vec2 seen = gl_FragCoord.xy / u_TargetSize - bent + vec2(_RefractionOffsetX, _RefractionOffsetY);
    // It gathers light, and still lets a little of any other glass through.
    color += vec4(Unfiltered(u_Backdrop, seen).rgb * (0.8 + _ColorGlass.rgb), 0.75) * (1.0 - density);
#endif
    // The last pixel fades out, which smooths the outline without a pass over the whole picture.
    float coverage = Saturate(v_Local.z / (length(vec2(dFdx(v_Local.z), dFdy(v_Local.z))) * 1.15 + 1e-6));
    o_Color = min(color, 1.0) * (Saturate(_Transparency) * coverage);
}
#endif
