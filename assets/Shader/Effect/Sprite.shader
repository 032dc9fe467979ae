// A tinted texture.
#pragma repeat _MainTex
#include "Effect"

#ifndef VERTEX
uniform sampler2D _MainTex;

vec4 Shade(vec2 uv) { return texture(_MainTex, uv) * v_Color; }
#endif
