// A bar of glass, traced into a ribbon that lies in the plane of its top. A vertex holds:
//   a_Position  a point of the middle line          a_Normal  the way from the ring's middle, across the bar; z is 1
//                                                             for a straight bar, 0 for one that follows the ring
//   a_Uv        how far along; the side, -1 or 1    a_Color   half the length, half the width, corner radius, mitre
// Places and directions on the bar are (along, across).
varying vec4 v_Place;  // a point as far from the origin as this one is from the ring's middle; along * radius; radius
varying vec4 v_Rays;   // how far the line of sight moves from the top to the bottom; the way to the light
flat varying vec4 v_Outline;
flat varying float v_Radius;

float GlowWidth() { return 0.02 + 0.1 * _EmissiveIntensity; }

#ifdef VERTEX
void main() {
    vec2 across = a_Normal.xy;
    mat2 axes = mat2(across.y, -across.x, across);
    vec3 sight = ((u_Model * vec4(a_Position, 1.0)).xyz - u_CameraPosition) * mat3(u_Model);
    // A ring that is turned over shows its bottom, and its sides trade places so that it is not culled.
    float upright = sight.z < 0.0 ? -1.0 : 1.0;
    float side = a_Uv.y * upright;
    vec2 shift = sight.xy * axes * (-2.0 * a_Position.z / max(abs(sight.z), 0.5 * length(sight)));
    vec2 light = (vec3(-1.0, 1.0, 0.0) * mat3(u_View) * mat3(u_Model)).xy * axes;

    // Outside there is also room for the curve between two vertices.
    v_Radius = dot(a_Position.xy, across);
    float margin = GlowWidth() + max(-side * shift.y, 0.0) + max(side, 0.0) * 0.005 * v_Radius;
    float offset = side * (a_Color.y + margin);
    vec2 point = a_Position.xy + across * offset;
    float radius = v_Radius + offset;
    v_Place = a_Normal.z > 0.5 ? vec4(0.0, radius, a_Uv.x, 1.0) : vec4(point, a_Uv.x * radius, radius);
    v_Rays = vec4(shift, normalize(light));
    v_Outline = a_Color;
    gl_Position = u_ViewProjection * (u_Model * vec4(point, a_Position.z * upright, 1.0));
}
#else
uniform float _Beads = 1.0;  // they tell glass that holds balls from glass that only shines

vec2 PastSides(vec2 p) { return abs(p) - v_Outline.xy - vec2(v_Outline.w * p.y, 0.0); }

// From the outline; negative inside.
float Distance(vec2 p) {
    vec2 past = PastSides(p) + v_Outline.z;
    return length(max(past, 0.0)) + min(max(past.x, past.y), 0.0) - v_Outline.z;
}

void main() {
    vec2 p = vec2(v_Place.z / v_Place.w, length(v_Place.xy) - v_Radius);
    float perPixel = inversesqrt(Square(dFdx(p.y)) + Square(dFdy(p.y)) + 1e-12);
    vec2 fromSpine = max(PastSides(p) + v_Outline.y, vec2(0.0, 1e-4)) * (step(0.0, p) * 2.0 - 1.0);
    vec2 outward = normalize(fromSpine);
    vec2 shift = v_Rays.xy;

    float top = Distance(p);
    float bottom = Distance(p + shift);
    float nearest = Saturate(-dot(fromSpine, shift) / (dot(shift, shift) + 1e-8));
    float whole = min(min(top, bottom), Distance(p + shift * nearest));
    float onTop = Saturate(0.5 - top * perPixel);
    float coverage = Saturate(0.5 - whole * perPixel);

    // The top is flat in the middle and rounds off toward its edge.
    float bevel = Square(Saturate(1.0 + top / v_Outline.y));
    float toward = dot(outward, v_Rays.zw);
    float sheen = Square(Square(v_Rays.w));
    float wall = 1.0 - onTop;
    float density = mix(_ColorGlass.a, 1.0, 0.75 * bevel);

    float lit = 0.66 - 0.4 * Burning() * _Beads * (1.0 - bevel) + 0.25 * sheen + bevel * 0.35 * toward - 0.5 * wall;
    vec3 light = Body(Saturate(lit)) * density + Reflection(toward * bevel * 0.15 + wall * 0.2) * (1.0 - 0.5 * wall);
    light *= Hatching((p.x + p.y) * 7.5, 9.0 / perPixel);

    float rim = Peak(top * perPixel / RimWidth() + 0.47, 1.0) * (0.4 + 0.6 * toward * toward);
    float lowerRim = Peak(bottom * perPixel / RimWidth() + 0.47, 0.87) * (0.45 - 0.4 * onTop * _ColorGlass.a);
    float highlight = Square(Peak(bevel * toward - 0.45, 0.6 - 0.4 * _Glossiness)) * onTop;
    // Beads of light run along a burning thread.
    float fromBead = (fract(p.x * 4.5 - u_Time * 1.2) - 0.5) / 4.5;
    float bead = Saturate((0.04 - length(vec2(fromBead, p.y))) * 55.0) * Saturate(-top * 25.0 - 0.8);
    float thread = Square(Saturate(1.0 + (-top - v_Outline.y) * 22.0));
    light += _SpecColor.rgb * ((rim + lowerRim) * _FresnelStrength + highlight * _SpecularIntensity);
    light += mix(0.55 * thread, bead + 0.3 * thread, _Beads) * Burning();

    vec2 slope = vec2(outward.x * v_Rays.w - outward.y * v_Rays.z, toward) * bevel;
    vec3 glow = _ColorGlass.rgb * (Square(Peak(whole, GlowWidth())) * (0.1 + 0.42 * _EmissiveIntensity));
    o_Color = mix(vec4(glow, 0.0), Filled(light, density, slope), coverage) * Saturate(_Transparency);
}
#endif
