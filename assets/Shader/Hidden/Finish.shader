// Brings a camera's picture to its target, with smoothed edges and glow.
#pragma keyword BLOOM
#pragma keyword ANTIALIAS
#include "Cover"

#ifndef VERTEX
uniform sampler2D _Glow;

#ifdef ANTIALIAS
// Blurs along the edge that the neighbouring pixels show, and not at all across it. Multisampling would cost a
// software rasteriser several times as much.
vec4 Smoothed() {
    vec2 texel = 1.0 / u_TargetSize;
    vec2 brightness = vec2(0.4, 0.6);
    float a = dot(Source(v_Uv + texel * vec2(-0.5, -0.5)).rg, brightness);
    float b = dot(Source(v_Uv + texel * vec2(0.5, -0.5)).rg, brightness);
    float c = dot(Source(v_Uv + texel * vec2(-0.5, 0.5)).rg, brightness);
    float d = dot(Source(v_Uv + texel * vec2(0.5, 0.5)).rg, brightness);
    vec2 along = vec2(a + b - c - d, b + d - a - c);
    along *= texel * 0.7 / (length(along) + 0.06);
    return (Source(v_Uv + along) + Source(v_Uv - along)) / 2.0;
}
#endif

void main() {
#ifdef ANTIALIAS
    o_Color = Smoothed();
#else
    o_Color = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
#endif
#ifdef BLOOM
    o_Color.rgb += textureLod(_Glow, v_Uv, 0.0).rgb * (1.0 - o_Color.rgb);
#endif
}
#endif
