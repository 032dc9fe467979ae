// A cut stone or a shard, with the rims and texture coordinates that a bevelled hull has.
varying vec3 v_Normal;  // in view space
varying vec3 v_Place;   // 0 inside a face to 1 at its edge; above 0 if that edge is on the outline; across the hatching

#ifdef VERTEX
void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    // Seen along an edge of a regular solid, the face beyond it shows if the viewer is near enough to the normal.
    vec3 toCamera = (u_CameraPosition - world.xyz) * mat3(u_Model);
    vec3 edge = normalize(a_Position - a_Normal * dot(a_Normal, a_Position) + 1e-6);
    float facing = dot(a_Normal, normalize(toCamera - edge * dot(edge, toCamera)));

    v_Normal = mat3(u_View) * (mat3(u_Model) * a_Normal);
    v_Place = vec3(a_Uv.x, a_Uv.x == 1.0 && facing < a_Uv.y + 0.2 ? 1.0 : 0.0, (a_Position.x + a_Position.y) * 7.0);
    gl_Position = u_ViewProjection * world;
}
#else
void main() {
    vec3 normal = v_Normal * inversesqrt(dot(v_Normal, v_Normal) + 1e-12);
    float lit = dot(normal, vec3(-0.5, 0.62, -0.6));
    float toward = dot(normal.xy, vec2(-0.7, 0.7));
    float highlight = Peak(1.0 - dot(normal, vec3(-0.36, 0.52, -0.7746)), 1.0 / (2.0 + 6.0 * _Glossiness));

    float pixelsFromEdge = (1.0 - v_Place.x) / (length(vec2(dFdx(v_Place.x), dFdy(v_Place.x))) + 1e-5);
    float onOutline = step(0.01, v_Place.y);
    float rim = Peak(pixelsFromEdge - onOutline, 1.6) * (0.5 + 0.6 * toward * toward) + 0.2 * Square(v_Place.x);
    float density = mix(_ColorGlass.a, 1.0, Saturate(0.4 + 0.6 * v_Place.x));

    vec3 light = Body(Saturate(lit * 1.05 - 0.15 + 0.25 * _EmissiveIntensity)) * density + 0.5 * Reflection(toward * 0.6);
    light *= Hatching(v_Place.z, 0.12);
    light += _SpecColor.rgb * (1.4 * Square(highlight) * _SpecularIntensity + rim * (0.8 * _FresnelStrength + 0.3 * Burning()) +
                               0.2 * Burning() * Square(Square(normal.z)));
    float coverage = max(Saturate(pixelsFromEdge), 1.0 - onOutline);
    o_Color = Filled(light, density, normal.xy) * (Saturate(_Transparency) * coverage);
}
#endif
