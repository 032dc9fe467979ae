// Blurs a picture: pass 1 across, pass 0 up and down. The reach is a share of the picture, whatever its size in pixels.
#pragma passes 2
#include "Cover"

#ifndef VERTEX
uniform float _BlurIntensity = 1.0;
uniform float _Steps = 10.0;  // to each side; unrolled, the loop takes far longer to compile

void main() {
    vec2 stride = (PASS == 1 ? vec2(u_TargetSize.y / u_TargetSize.x, 0.0) : vec2(0.0, 1.0)) * _BlurIntensity / 512.0;
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (float i = -_Steps; i <= _Steps; ++i) {
        float weight = exp(-i * i / 40.0);
        sum += Source(v_Uv + stride * i) * weight;
        total += weight;
    }
    o_Color = sum / total;
}
#endif
