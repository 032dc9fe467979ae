// What the shaders of small solids share. Each adds a Shade function that gives the colour for a normal in view space.
#pragma cull Back
#pragma depth Write
#include "Common"

varying vec3 v_Local;
varying vec3 v_Normal;
varying vec3 v_ToCamera;
varying vec4 v_Color;

#ifdef VERTEX
void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_Local = a_Position;
    v_Normal = mat3(u_View) * (mat3(u_Model) * a_Normal);
    v_ToCamera = -(u_View * world).xyz;
    v_Color = a_Color * u_Tint;
    gl_Position = u_ViewProjection * world;
}
#else
const vec3 kLight = vec3(-0.42, 0.52, -0.74);

vec3 Shade(vec3 normal);

void main() {
    vec3 normal = v_Normal * inversesqrt(dot(v_Normal, v_Normal) + 1e-12);
    float facing = dot(normal, normalize(v_ToCamera));
    o_Color = vec4(min(Shade(normal), 1.0), 1.0) * Saturate(facing / (2.0 * fwidth(facing) + 1e-5));
}
#endif
