// Blurs a picture: pass 1 across, pass 0 up and down. The reach is a share of the picture, whatever its size in pixels.
#pragma passes 2
#include "Cover"

#ifndef VERTEX
uniform float _BlurIntensity = 1.0;
uniform float _Reach = 10.0;  // were it a constant, the loop would be unrolled and take far longer to compile

void main() {
    vec2 stride = (PASS == 1 ? vec2(u_TargetSize.y / u_TargetSize.x, 0.0) : vec2(0.0, 1.0)) * _BlurIntensity / 512.0;
    vec4 sum = vec4(0.0);
    float total = 0.0;
    // The second pass reads a small picture, and can take longer steps.
    for (float i = -_Reach; i <= _Reach; i += PASS == 1 ? 1.0 : 2.5) {
        float weight = exp(-i * i / 40.0);
        sum += Source(v_Uv + stride * i) * weight;
        total += weight;
    }
    o_Color = sum / total;
}
#endif
