// Adds a turning nebula to the camera's background colour. The texture's red is in the scheme's colour, its green in
// the second one.
#pragma blend Off
#pragma depth Off
#include "Common"

varying vec2 v_Uv;

#ifdef VERTEX
uniform float _Rotation = 0.0;  // degrees

void main() {
    // About the middle of the rings, and just wide enough to reach the farthest corner.
    vec2 middle = vec2(0.0, 0.14);
    vec2 shape = u_TargetSize / u_TargetSize.y;
    vec2 p = (a_Position.xy - middle) * shape / length((1.0 + middle) * shape);
    float angle = radians(_Rotation);
    v_Uv = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * p * 0.5 + 0.5;
    gl_Position = vec4(a_Position.xy, 0.0, 1.0);
}
#else
uniform sampler2D _MainTex;
uniform vec4 _TintColor = vec4(1);
uniform vec4 _Tint = vec4(1);

void main() {
    vec4 clouds = Unfiltered(_MainTex, v_Uv);
    o_Color = vec4(u_Tint.rgb + _TintColor.rgb * _TintColor.a * clouds.r + _Tint.rgb * _Tint.a * clouds.g, 1.0);
}
#endif
