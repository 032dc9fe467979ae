// Blurs along the edge that the neighbouring pixels show, and not at all across it. Multisampling would cost a software
// rasteriser several times as much.
#include "Cover"

#ifndef VERTEX
void main() {
    vec2 texel = 1.0 / u_TargetSize;
    vec2 brightness = vec2(0.4, 0.6);
    float a = dot(Source(v_Uv + texel * vec2(-0.5, -0.5)).rg, brightness);
    float b = dot(Source(v_Uv + texel * vec2(0.5, -0.5)).rg, brightness);
    float c = dot(Source(v_Uv + texel * vec2(-0.5, 0.5)).rg, brightness);
    float d = dot(Source(v_Uv + texel * vec2(0.5, 0.5)).rg, brightness);
    vec2 along = vec2(a + b - c - d, b + d - a - c);
    along *= texel * 0.7 / (length(along) + 0.06);
    o_Color = (Source(v_Uv + along) + Source(v_Uv - along)) / 2.0;
}
#endif
