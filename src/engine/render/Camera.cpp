/*
 * Converts between world space and screen pixels. The projection and both point conversions take
 * their measure from HalfExtent, so what is drawn and what is picked agree; change the shape of
 * the view there and nowhere else. Enabled cameras stand in the list that Graphics draws from.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/reflect/Describe.h"
#include "engine/render/Bloom.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/Skybox.h"
#include "engine/scene/SceneObject.h"

namespace gr {

DESCRIBE(Camera, Component, orthographic, fieldOfView, orthographicSize, narrowestAspect, nearPlane, farPlane, order,
         layers, clear, backgroundColor, antialias, target, WorldToScreen, ScreenToWorld);
DESCRIBE(Bloom, Component, threshold, intensity);
DESCRIBE(Skybox, Component, material);

void Camera::OnEnable() {
    Graphics::Get().cameras_.push_back(this);
}
void Camera::OnDisable() {
    // The list holds bare pointers, so a camera must leave it before it goes.
    std::erase(Graphics::Get().cameras_, this);
}

IVec2 Camera::pixelSize() const {
    return target ? target->size() : Screen::Size();
}

Vec2 Camera::HalfExtent(float distance) const {
    const Vec2 size = pixelSize();
    const float aspect = size.x / size.y;
    const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    // With narrowestAspect 1 and orthographicSize 5, a picture of 500 by 1000 has aspect 0.5 and
    // factor 2: the half extent is 5 by 10, as wide as in a square picture.
    return Vec2(aspect, 1) * height * std::max(1.0f, narrowestAspect / aspect);
}

Mat4 Camera::view() const {
    // The inverse of the object's rotation and position. The conjugate is the inverse only for a
    // rotation of unit length.
    return glm::translate(glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
}

Mat4 Camera::projection() const {
    const Vec2 half = HalfExtent(nearPlane);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = view() * Vec4(point, 1);
    const Vec2 half = HalfExtent(seen.z);
    // In perspective nothing has any extent at distance 0, so such a point is put in the middle
    // instead of dividing by zero.
    const Vec2 fromMiddle = half.y != 0 ? Vec2(seen) / half : Vec2();
    return {(fromMiddle + 1.0f) / 2.0f * Vec2(pixelSize()), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec2 fromMiddle = Vec2(point) / Vec2(pixelSize()) * 2.0f - 1.0f;
    return object().position() + object().rotation() * Vec3(fromMiddle * HalfExtent(point.z), point.z);
}

std::optional<Vec3> Camera::ScreenToPlane(Vec2 point, Vec3 onPlane, Vec3 normal) const {
    const Vec3 origin = ScreenToWorld(Vec3(point, 0));
    // Either direction covers one unit of depth. In perspective the origin is the camera itself,
    // since the extent at distance 0 is nil.
    const Vec3 direction = orthographic ? object().rotation() * Vec3(0, 0, 1) : ScreenToWorld(Vec3(point, 1)) - origin;
    const float distance = glm::dot(onPlane - origin, normal) / glm::dot(direction, normal);
    // A line along the plane divides by zero, which gives infinity or NaN. An orthographic camera
    // also accepts planes behind it.
    if (!std::isfinite(distance) || (distance < 0 && !orthographic)) return std::nullopt;
    return origin + direction * distance;
}

}  // namespace gr
