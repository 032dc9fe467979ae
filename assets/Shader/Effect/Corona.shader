// Rays or tongues of flame about the middle of a quad.
#include "Effect"

#ifndef VERTEX
uniform float _Rays = 7.0;     // a whole number
uniform float _Flicker = 0.0;  // 0 is even rays that turn, 1 is fire

vec4 Shade(vec2 uv) {
    vec2 p = uv * 2.0 - 1.0;
    float radius = length(p);
    float angle = atan(p.x, p.y + 1e-6);
    float lick = sin(angle * 5.0 - u_Time * 2.3 + radius * 7.0) + sin(angle * 8.0 + u_Time * 3.1 - radius * 11.0);
    float ray = 0.5 + 0.5 * sin(angle * _Rays - u_Time * 2.0 + _Flicker * lick);
    float reach = 0.55 + ray * (0.45 - _Flicker * (0.1 + 0.05 * lick));
    float light = Saturate((reach - radius) / (reach - 0.25));
    return v_Color * light * light * (0.6 + ray);
}
#endif
