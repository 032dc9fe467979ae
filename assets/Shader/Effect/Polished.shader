// Metal and cut stones: a mirror of an imagined studio, tinted by the mesh's own colours.
#include "Solid"

#ifndef VERTEX
uniform vec4 _ShadeColor = vec4(0.1, 0.12, 0.25, 1);
uniform vec4 _Color = vec4(0.6, 0.7, 0.85, 1);
uniform vec4 _ReflectColor = vec4(1);
uniform float _Facets = 0.0;  // how strongly the far side's faces show through a stone
uniform float _Fire = 0.0;    // how far they split the light into colours

vec3 Shade(vec3 normal) {
    float light = dot(normal, kLight);
    float mirrored = light * 0.65 + 0.1 + 0.24 * sin(normal.y * 6.0 - normal.x * 6.0);
    vec3 inside = v_Local + normal * 0.35;
    float facet = dot(step(0.0, vec4(inside.x, inside.y, inside.x + inside.y * 0.7, inside.z - inside.y * 0.6)),
                      vec4(1.1, 2.3, 3.7, 1.9));
    float phase = facet + dot(normal, vec3(5.0, 3.0, 2.0));
    mirrored += _Facets * sin(phase);
    vec3 color = mix(mix(_ShadeColor.rgb, _Color.rgb, smoothstep(-0.15, 0.55, mirrored)), _ReflectColor.rgb,
                     smoothstep(0.55, 1.0, mirrored));
    color += _Fire * sin(phase * 1.7 + vec3(0.0, 2.1, 4.2));
    return color * v_Color.rgb + 0.7 * pow(Saturate(light), 64.0);
}
#endif
