/*
 * Conversions between numbers, angles, rotations and colour text that give a defined result for
 * degenerate input: zero, the identity rotation or an empty optional.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <limits>

namespace gr {

int RoundToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // Clamps in double because float cannot hold the largest int exactly.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec3(0);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angle = glm::radians(degrees);
    return glm::angleAxis(angle.y, Vec3(0, 1, 0)) * glm::angleAxis(angle.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angle.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const Mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // The cosine of the x angle, never negative, so x stays within -90 to 90 degrees. Near zero,
    // the terms that give y and z vanish too.
    const float cosX = std::hypot(m[0][1], m[1][1]);
    Vec3 angle(std::atan2(-m[2][1], cosX), 0, 0);
    if (cosX > 1e-4f) {
        angle.y = std::atan2(m[2][0], m[2][2]);
        angle.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, y and z turn about the same axis.
        angle.y = std::atan2(-m[0][2], m[0][0]);
    }
    Vec3 degrees = glm::degrees(angle);
    // Adding 360 to a tiny negative such as -1e-6 would round to 360 itself, so those become 0
    // instead.
    for (int axis = 0; axis < 3; ++axis)
        degrees[axis] = degrees[axis] < -1e-4f ? degrees[axis] + 360 : std::max(0.0f, degrees[axis]);
    return degrees;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {1, 0, 0, 0};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`, so another axis stands in, chosen not to be parallel
    // too.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? Vec3(0, 0, -1) : Vec3(0, 1, 0), z));
    return glm::quat_cast(Mat3(x, glm::cross(z, x), z));
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const size_t digits = text.size() == 3 ? 1 : 2;
    Color color(1);
    for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(digits)) {
        unsigned value = 0;
        if (std::from_chars(text.data(), text.data() + digits, value, 16).ptr != text.data() + digits)
            return std::nullopt;
        // "#F80" gives 15/15, 8/15 and 0, the same as "#FF8800"; alpha keeps its initial 1 unless
        // eight digits are given.
        color[channel] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return color;
}

}  // namespace gr
