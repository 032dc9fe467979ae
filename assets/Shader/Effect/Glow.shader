// A soft point of light.
#include "Effect"

#ifndef VERTEX
uniform float _Core = 0.0;  // how white the middle burns
uniform float _Ring = 0.0;  // 1 moves the light out to the edge
uniform float _Rays = 0.0;  // 0 is round, 1 a four-pointed glint

vec4 Shade(vec2 uv) {
    vec2 p = abs(uv * 2.0 - 1.0);
    float inside = max(1.0 - dot(p, p), 0.0);
    float outward = (1.0 - inside) * (1.0 - inside);
    outward *= outward;
    float soft = inside * mix(inside * inside, 23.0 * outward * outward, _Ring);
    float light = soft / (1.0 + _Rays * 90.0 * p.x * p.y);
    float core = light * light;
    return v_Color * light + _Core * core * core * max(v_Color.r, max(v_Color.g, v_Color.b)) * vec4(1, 1, 1, 0);
}
#endif
