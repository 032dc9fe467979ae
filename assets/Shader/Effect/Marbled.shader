// A solid with a flowing pattern all through it: marble, lava, lightning, continents. The pattern is a height from 0 to
// 1, which picks among four colours.
#include "Solid"

#ifndef VERTEX
uniform vec4 _Color1 = vec4(0, 0, 0, 0);  // alpha is how much it shines by itself
uniform vec4 _Color2 = vec4(0.3, 0.3, 0.3, 0);
uniform vec4 _Color3 = vec4(0.7, 0.7, 0.7, 0);
uniform vec4 _Color4 = vec4(1, 1, 1, 0);
uniform vec4 _Heights = vec4(0.1, 0.4, 0.6, 0.9);  // at which each colour is pure
uniform float _Frequency = 6.0;
uniform float _Turbulence = 1.0;
uniform float _Flow = 0.5;   // radians a second
uniform float _Bands = 0.0;  // 1 draws the pattern out into belts about y
uniform float _Veins = 0.0;  // 1 folds it, so that the top colours run in thin lines
uniform vec4 _ShadeColor = vec4(0.3, 0.38, 0.6, 1);
uniform vec4 _ReflectColor = vec4(1, 1, 1, 0.3);  // of the rim; alpha is its strength
uniform float _Gloss = 0.8;

float Height(vec3 p) {
    float time = u_Time * _Flow;
    vec3 q = p * _Frequency;
    q += _Turbulence * 0.7 * sin(q.yzx * 1.1 + vec3(0.4, 2.1, 4.3) + time);
    q += _Turbulence * 0.3 * sin(q.zxy * 2.3 + vec3(3.1, 0.7, 5.2) - time * 1.3);
    q += _Turbulence * 0.12 * sin(q.yzx * 4.7 + time * 0.7);
    float wave = mix(dot(sin(q), cos(q.yzx)) / 1.5, sin(q.y * 2.0) * 0.7 + sin(q.y * 4.7) * 0.3, _Bands);
    return mix(0.5 + 0.5 * wave, 1.0 - abs(wave), _Veins);
}

vec3 Shade(vec3 normal) {
    float height = Height(v_Local);
    vec3 steps = smoothstep(_Heights.xyz, _Heights.yzw, vec3(height));
    vec4 paint = mix(mix(mix(_Color1, _Color2, steps.x), _Color3, steps.y), _Color4, steps.z);
    float light = Saturate(dot(normal, kLight));
    float rim = 1.0 - Saturate(-normal.z);
    return paint.rgb * mix(_ShadeColor.rgb, vec3(1), max(light, paint.a)) +
           _ReflectColor.rgb * _ReflectColor.a * rim * rim * 1.6 + _Gloss * pow(light, 48.0);
}
#endif
