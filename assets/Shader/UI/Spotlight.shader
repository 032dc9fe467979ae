// A plain colour with a round hole in it, whose edge is lit.
#pragma queue Overlay
#pragma depth Off
#include "Common"

varying vec2 v_World;
varying vec4 v_Color;

#ifdef VERTEX
void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_World = world.xy;
    v_Color = Premultiplied(a_Color);
    gl_Position = u_ViewProjection * world;
}
#else
uniform vec4 _Center = vec4(0);  // in canvas units
uniform float _Slider = 0.0;     // the radius; 0 is no hole
uniform vec4 _EdgeColor = vec4(0.18, 0.9, 0.77, 0);

void main() {
    float beyond = _Slider > 0.0 ? distance(v_World, _Center.xy) - _Slider : 1000.0;
    float edge = Saturate(2.0 - abs(beyond)) + 0.3 * Saturate(beyond) * Saturate(1.0 - beyond / 14.0);
    o_Color = v_Color * Saturate(beyond) + _EdgeColor * edge * v_Color.a;
}
#endif
