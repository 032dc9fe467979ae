// The vertex stage of a pass that covers its whole target.
#pragma blend Off
#pragma depth Off
#include "Common"

varying vec2 v_Uv;

#ifdef VERTEX
void main() {
    v_Uv = a_Uv;
    gl_Position = vec4(a_Position.xy, 0.0, 1.0);
}
#else
uniform sampler2D _MainTex;

vec4 Source(vec2 uv) { return textureLod(_MainTex, uv, 0.0); }

// A bell curve over nine steps, in five filtered samples.
vec4 BlurAlong(vec2 stride) {
    return Source(v_Uv) * 0.2270 + (Source(v_Uv + stride * 1.3846) + Source(v_Uv - stride * 1.3846)) * 0.3162 +
           (Source(v_Uv + stride * 3.2308) + Source(v_Uv - stride * 3.2308)) * 0.0703;
}
#endif
