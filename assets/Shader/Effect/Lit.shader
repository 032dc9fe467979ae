// A glossy solid, lit from the viewer's upper left: for balls and small models.
#pragma cull Back
#pragma depth Write
#pragma repeat _MainTex
#include "Common"

varying vec2 v_Uv;
varying vec3 v_Normal;
varying vec3 v_ToCamera;
varying vec4 v_Color;

#ifdef VERTEX
uniform vec2 _MainTexScale = vec2(1);
uniform vec2 _MainTexOffset = vec2(0);

void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_Uv = a_Uv * _MainTexScale + _MainTexOffset;
    v_Normal = mat3(u_View) * (mat3(u_Model) * a_Normal);
    // In view space, like the normal. An orthographic camera leaves w alone.
    bool parallel = u_ViewProjection[0].w == 0.0 && u_ViewProjection[1].w == 0.0 && u_ViewProjection[2].w == 0.0;
    v_ToCamera = parallel ? vec3(0.0, 0.0, -1.0) : -(u_View * world).xyz;
    v_Color = a_Color * u_Tint;
    gl_Position = u_ViewProjection * world;
}
#else
uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1);
uniform vec4 _ShadeColor = vec4(0.2, 0.25, 0.4, 1);
uniform vec4 _ReflectColor = vec4(1, 1, 1, 0.3);  // of the rim; alpha is its strength
uniform vec4 _SpecColor = vec4(1, 1, 1, 0.8);

void main() {
    vec3 normal = v_Normal * inversesqrt(dot(v_Normal, v_Normal) + 1e-12);
    float light = Saturate(dot(normal, vec3(-0.42, 0.52, -0.74)));
    float rim = 1.0 - Saturate(-normal.z);
    float shine = light * light;
    shine *= shine;
    shine *= shine;
    vec4 paint = texture(_MainTex, v_Uv);
    vec3 color = mix(_ShadeColor.rgb, _Color.rgb, light) * (paint.rgb + 1.0 - paint.a) * v_Color.rgb;
    color += _ReflectColor.rgb * _ReflectColor.a * rim * rim + _SpecColor.rgb * _SpecColor.a * shine * shine;
    o_Color = vec4(min(color, 1.0), 1.0) * _Color.a * v_Color.a;
    // Fades the last pixel of a rounded outline; flat faces are left alone.
    float facing = dot(normal, normalize(v_ToCamera));
    o_Color *= Saturate(facing / (2.0 * fwidth(facing) + 1e-5));
}
#endif
