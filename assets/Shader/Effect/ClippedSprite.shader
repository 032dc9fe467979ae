// A tinted texture that shows only inside rectangles of the world's x-y plane.
#pragma keyword ENABLE_CLIP_RECT
#define CLIPPED
#include "Effect"

#ifndef VERTEX
uniform sampler2D _MainTex;
uniform vec4 _ClipRect;
uniform float _MinX = -1e9;
uniform float _MinY = -1e9;
uniform float _MaxX = 1e9;
uniform float _MaxY = 1e9;

float Inside(vec4 rect) {
    vec2 within = step(rect.xy, v_World) * step(v_World, rect.zw);
    return within.x * within.y;
}

vec4 Shade(vec2 uv) {
    float shown = Inside(vec4(_MinX, _MinY, _MaxX, _MaxY));
#ifdef ENABLE_CLIP_RECT
    shown *= Inside(_ClipRect);
#endif
    return texture(_MainTex, uv) * v_Color * shown;
}
#endif
