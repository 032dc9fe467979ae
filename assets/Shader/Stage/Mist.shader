// A cloud of light that belongs to the backdrop, so that glass refracts it.
#pragma queue Background
#pragma depth Off
#include "Effect"

#ifndef VERTEX
uniform sampler2D _MainTex;

vec4 Shade(vec2 uv) { return Unfiltered(_MainTex, uv).r * v_Color; }
#endif
