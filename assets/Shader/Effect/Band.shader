// A ribbon of light, brightest along its middle: for trails, and for rings made of the shape Band.
#include "Effect"

#ifndef VERTEX
uniform float _Halo = 1.0;  // the brightness of the soft sides
uniform float _Line = 0.0;  // and of a thin line between them
uniform float _Tail = 0.0;  // how far it dies away over each unit of u

vec4 Shade(vec2 uv) {
    float across = uv.y * 2.0 - 1.0;
    float halo = max(1.0 - across * across, 0.0);
    halo *= halo;
    float line = halo * halo;
    line *= line;
    line *= line * line;
    float tail = 1.0 - _Tail * fract(uv.x);
    tail *= min(mix(1.0, fract(uv.x) * 40.0, _Tail), 1.0);
    return v_Color * (halo * _Halo + line * _Line) * tail * tail;
}
#endif
