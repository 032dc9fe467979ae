// Lines of light on a disc, fading toward its edge. As _Amount goes from 0 to 1 they spread from the middle outward, or
// with _Inward from the edge in.
#pragma queue Background
#pragma depth Off
#include "Common"

varying vec3 v_Cell;  // z is the brightness

#ifdef VERTEX
uniform float _Amount = 1.0;
uniform float _Inward = 0.0;
uniform float _Spacing = 0.6;

void main() {
    float reach = length(a_Uv * 2.0 - 1.0);
    float reached = Saturate((_Amount * 1.25 - mix(reach, 1.0 - reach, _Inward)) * 4.0);
    float front = 8.0 * reached * (1.0 - reached);
    v_Cell = vec3(a_Position.xy / _Spacing, (reached + front) * (1.0 - smoothstep(0.25, 1.0, reach)));
    gl_Position = u_ViewProjection * (u_Model * vec4(a_Position, 1.0));
}
#else
uniform vec4 _TintColor = vec4(1);
uniform float _Intensity = 0.15;

void main() {
    vec2 pixelsFromLine = abs(fract(v_Cell.xy) - 0.5) / fwidth(v_Cell.xy);
    float line = Saturate(1.0 - min(pixelsFromLine.x, pixelsFromLine.y) * 560.0 / u_TargetSize.x / 1.1);
    o_Color = vec4(mix(_TintColor.rgb, vec3(0.4, 0.6, 1.0), 0.4) * (line * v_Cell.z * _Intensity), 0.0);
}
#endif
