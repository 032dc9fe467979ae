#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>
#include <optional>
#include <string_view>

// Space is left-handed: x right, y up, z away from the viewer. Angles are degrees unless a name says otherwise.
namespace gr {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

/// Red, green, blue and straight alpha, 0 to 1.
using Color = glm::vec4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline const Color kWhite(1.0f);

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Blends from `a` to `b`; `t` is held to 0..1.
template <class T>
T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// The nearest integer, halves to even. Values beyond int saturate, and NaN gives 0.
int RoundToInt(float value);

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The rotation that takes +z to `forward` and +y as near to `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));

/// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace gr
