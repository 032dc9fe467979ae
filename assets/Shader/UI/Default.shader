// Images and text.
#pragma queue Overlay
#pragma depth Off
#include "Common"

varying vec2 v_Uv;
varying vec4 v_Color;

#ifdef VERTEX
void main() {
    v_Uv = a_Uv;
    v_Color = Premultiplied(a_Color);
    gl_Position = u_ViewProjection * (u_Model * vec4(a_Position, 1.0));
}
#else
uniform sampler2D _MainTex;

// The bias picks the sharper of the two nearest levels.
void main() { o_Color = texture(_MainTex, v_Uv, -0.4) * v_Color; }
#endif
