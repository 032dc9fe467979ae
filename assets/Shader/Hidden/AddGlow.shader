// Lays a picture of light over the target.
#include "Cover"
#pragma blend On

#ifndef VERTEX
void main() {
    // It veils a little too, or what is bright already would burn out.
    vec3 light = Source(v_Uv).rgb;
    o_Color = vec4(light, dot(light, vec3(0.25)));
}
#endif
