// What the unlit effect shaders share. Each adds a Shade function that gives the colour at a texture coordinate.
#include "Common"

varying vec2 v_Uv;
varying vec4 v_Color;

#ifdef CLIPPED
varying vec2 v_World;
#endif

#ifdef VERTEX
uniform vec4 _TintColor = vec4(1);
uniform float _Intensity = 1.0;
uniform float _Opacity = 0.0;  // 0 adds light, 1 covers what lies behind
uniform vec2 _MainTexScale = vec2(1);
uniform vec2 _MainTexOffset = vec2(0);

void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
#ifdef CLIPPED
    v_World = world.xy;
#endif
    v_Uv = a_Uv * _MainTexScale + _MainTexOffset;
    v_Color = Premultiplied(max(a_Color * u_Tint * _TintColor, 0.0)) * vec4(vec3(_Intensity), _Opacity);
    gl_Position = u_ViewProjection * world;
}
#else
vec4 Shade(vec2 uv);

void main() { o_Color = Shade(v_Uv); }
#endif
