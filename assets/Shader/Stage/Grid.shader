// The strips of a lattice as lines of light that fade toward its edge. As _Amount goes from 0 to 1 they spread from the
// middle outward, or with _Inward from the edge in.
#pragma queue Background
#pragma depth Off
#include "Common"

varying vec2 v_Line;  // the place across the strip, and the brightness

#ifdef VERTEX
uniform float _Amount = 1.0;
uniform float _Inward = 0.0;
uniform float _Radius = 6.5;
uniform float _Intensity = 0.15;

void main() {
    float reach = length(a_Position.xy) / _Radius;
    float reached = Saturate((_Amount * 1.25 - mix(reach, 1.0 - reach, _Inward)) * 4.0);
    float front = 8.0 * reached * (1.0 - reached);
    v_Line = vec2(a_Uv.y * 2.0 - 1.0, (reached + front) * (1.0 - smoothstep(0.2, 1.0, reach)) * _Intensity);
    gl_Position = u_ViewProjection * (u_Model * vec4(a_Position, 1.0));
}
#else
uniform vec4 _TintColor = vec4(1);

void main() { o_Color = vec4(mix(_TintColor.rgb, vec3(0.4, 0.6, 1.0), 0.4) * (1.0 - abs(v_Line.x)) * v_Line.y, 0.0); }
#endif
