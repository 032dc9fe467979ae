// Glass, lit from the viewer's upper left. With REFRACTION it shows the backdrop bent; without, it lets it through.
// The mesh's u is 0 inside a face, 1 along its edges and 2 at the foot of a wall; v is the depth of the wall below.
#pragma cull Back
#include "Common"

varying vec3 v_Normal;  // in view space
varying vec4 v_Local;   // the mesh's x and y, the distance from its outline as the camera sees it, and u

#ifdef VERTEX
void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    vec3 toCamera = normalize(u_CameraPosition - world.xyz);
    // An edge is not the outline where a wall shows beside it, or where it is on the near side of a solid.
    float wall = a_Uv.y * max(dot(normalize(mat3(u_Model) * vec3(a_Normal.xy, 1e-5)), toCamera) - 0.14, 0.0);
    float nearSide = max(dot(normalize(mat3(u_Model) * a_Position + 1e-6), toCamera) - 0.3, 0.0) * 0.25;
    float inside = a_Uv == vec2(1.0, 0.0) ? nearSide : wall + max(1.0 - a_Uv.x, 0.0) * 0.075;

    v_Normal = mat3(u_View) * (mat3(u_Model) * a_Normal);
    v_Local = vec4(a_Position.xy, inside, a_Uv.x);
    gl_Position = u_ViewProjection * world;
}
#else
uniform vec4 _ColorGlass = vec4(0.4, 0.6, 1, 0.4);  // alpha: how dense the glass is, from clear to opaque
uniform float _EmissiveIntensity = 0.0;             // how much it shines by itself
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

float Peak(float distance, float width) { return Saturate(1.0 - abs(distance) / width); }

// 1 in a groove. A ring lies about its origin and gets spirals, which cross it at 45 degrees at any radius; a small
// solid gets planes.
float Hatching() {
    float radius = length(v_Local.xy);
    float spiral = (atan(v_Local.x, v_Local.y) + log(radius)) * (60.0 / 6.2832);
    float stripes = radius > 0.7 ? spiral : (v_Local.x + v_Local.y) * 8.0;
    return Saturate((abs(fract(stripes) - 0.5) - 0.25) * (2.0 + radius * 3.0) + 0.5);
}

void main() {
    vec3 normal = v_Normal * inversesqrt(dot(v_Normal, v_Normal) + 1e-12);
    float lit = dot(normal, vec3(-0.5, 0.62, -0.6));
    float toward = dot(normal.xy, vec2(-0.7, 0.7));
    float highlight = Peak(1.0 - dot(normal, vec3(-0.36, 0.52, -0.7746)), 1.0 / (4.0 + 60.0 * _Glossiness));

    // The bands stand still on the screen, so they slide along whatever turns.
    vec2 screen = gl_FragCoord.xy / u_TargetSize.y;
    float bands = Peak(fract(dot(screen, vec2(4.5, 3.0)) + toward * 0.45) - 0.5, 0.1 + 0.4 * _BlurReflection);

    float outline = Peak(v_Local.z - 0.012, 0.02);
    float rim = max(outline, 0.8 * Peak(v_Local.w - 1.0, 0.4)) * (0.5 + 1.1 * toward * toward);
    float grazing = Saturate(1.0 + normal.z);
    float density = mix(_ColorGlass.a, 1.0, Saturate(grazing * 0.9 + rim * 0.5));

    // Away from the light the colour deepens rather than greys.
    vec3 deep = _ColorGlass.rgb * _ColorGlass.rgb * vec3(0.3, 0.34, 0.55);
    vec3 body = mix(deep, _ColorGlass.rgb, Saturate(lit * 1.1 - 0.2 + _EmissiveIntensity)) * density;
    body += mix(_SpecColor.rgb, _ColorGlass.rgb, 0.45) * (bands * bands * _ReflectionIntensity);
    body *= 1.0 - Hatching() * _NormalIntensity;
    vec4 color = vec4(body + _SpecColor.rgb * (highlight * highlight * _SpecularIntensity + rim * _FresnelStrength), density);

#ifdef REFRACTION
    vec2 bent = (screen - normal.xy * _Refraction) * vec2(u_TargetSize.y / u_TargetSize.x, 1.0);
    vec3 behind = Unfiltered(u_Backdrop, bent + vec2(_RefractionOffsetX, _RefractionOffsetY)).rgb;
    // It gathers light, and still lets a little of any other glass through.
    color += vec4(behind * (0.7 + _ColorGlass.rgb), 0.75) * (1.0 - density);
#endif
    // The last pixel fades out, which smooths the outline without a pass over the whole picture.
    float pixel = max(length(vec2(dFdx(v_Local.z), dFdy(v_Local.z))), 11.0 / u_TargetSize.y);
    float coverage = Saturate(v_Local.z / pixel);
    o_Color = min(color, 1.0) * (Saturate(_Transparency) * coverage);
}
#endif
