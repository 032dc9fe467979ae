/*
 * Carries the launcher's position from the 3D camera to screen coordinates, and from there through
 * the UI camera onto the plane of this element, once a frame in the late update.
 */
#include "play/effects/BulletPos.h"

#include "engine/core/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "shell/panels/UIPanelManager.h"
#include "stage/camera/C3CameraControl.h"
#include "stage/launcher/C3PlayerControl.h"

namespace gr {

DESCRIBE(BulletPos, Component, Rtrans, screepos, endpos);

void BulletPos::OnLateUpdate() {
    screepos = C3CameraControl::instance().camera3d().WorldToScreen(C3PlayerControl::instance().object().position());
    const std::optional<Vec3> point = UIPanelManager::instance().camera2d().ScreenToPlane(
        screepos, object().position(), object().rotation() * Vec3(0, 0, 1));
    // Without a point on the plane the element keeps its last place.
    if (!point) return;
    endpos = *point;
    (Rtrans ? *Rtrans : object()).SetPosition(endpos);
}

}  // namespace gr
