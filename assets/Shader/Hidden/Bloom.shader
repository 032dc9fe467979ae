// Pass 0 gathers what is bright into a picture of an eighth the size; 1 and 2 spread it across and up.
#pragma passes 3
#include "Cover"

#ifndef VERTEX
uniform float _Threshold = 0.5;
uniform float _Intensity = 1.0;

void main() {
#if PASS == 0
    vec2 d = 0.25 / u_TargetSize;
    vec3 color = (Source(v_Uv + d) + Source(v_Uv - d) + Source(v_Uv + vec2(d.x, -d.y)) + Source(v_Uv - vec2(d.x, -d.y))).rgb / 4.0;
    float brightness = dot(color, vec3(0.33, 0.42, 0.25));
    o_Color = vec4(color * Saturate((brightness - _Threshold) / (1.001 - _Threshold)), 0.0);
#elif PASS == 1
    o_Color = BlurAlong(vec2(u_TargetSize.y / u_TargetSize.x / 100.0, 0.0));
#else
    o_Color = BlurAlong(vec2(0.0, 1.0 / 100.0)) * _Intensity;
#endif
}
#endif
