// A soft point of light.
#include "Effect"

#ifndef VERTEX
uniform float _Core = 0.0;  // how white the middle burns
uniform float _Rays = 0.0;  // 0 is round, 1 a four-pointed glint

vec4 Shade(vec2 uv) {
    vec2 p = abs(uv * 2.0 - 1.0);
    float soft = max(1.0 - dot(p, p), 0.0);
    soft *= soft * soft;
    float light = soft / (1.0 + _Rays * 90.0 * p.x * p.y);
    float core = light * light;
    return v_Color * light + _Core * core * core * max(v_Color.r, max(v_Color.g, v_Color.b)) * vec4(1, 1, 1, 0);
}
#endif
