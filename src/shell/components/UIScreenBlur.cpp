/*
 * Takes one picture of the 3D camera, blurs it and shows it in a raw image. Refersh drops the
 * previous run and starts the routine, which asks for the picture, waits for it, and blurs it in
 * two steps through a smaller texture. Clear can end this at any point, as the routine and both
 * textures are held in fields.
 */
#include "shell/components/UIScreenBlur.h"

#include "engine/core/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "stage/camera/C3CameraControl.h"

namespace gr {

DESCRIBE(UIScreenBlur, Component, autoRefresh, scale, blurIntensity, froceFull, img_color, Refersh, Clear);

void UIScreenBlur::OnEnable() {
    if (autoRefresh) Refersh();
    if (froceFull) FitToScreen();
}

void UIScreenBlur::Refersh() {
    Clear();
    coroutine = StartRoutine(ExcuteTask());
}

void UIScreenBlur::Clear() {
    StopRoutine(coroutine);
    bulrTex = nullptr;
    DestoryCommandBuffer();
}

Routine UIScreenBlur::ExcuteTask() {
    cacheCamera = C3CameraControl::instanceIsNull() ? nullptr : &C3CameraControl::instance().camera3d();
    Material material(Shader::Find("Hidden/Blur"));
    // The shader is tested first, so no picture is asked for when it could not be blurred.
    if (!material.shader || !SubmitCommandBuffer()) {
        Log::Error("UIScreenBlur ExcuteTask : don`t find camera {}", object().name);
        co_return;
    }

    co_await NextFrame();
    co_await NextFrame();
    // The camera may have gone during the two frames of waiting that give it time to draw into
    // `temp`.
    if (!cacheCamera) co_return;

    material.SetFloat("_BlurIntensity", blurIntensity);
    // For a camera of 1080 x 1920 and a scale of 2, the small texture is 270 x 480 and the final
    // one 540 x 960.
    const auto small = std::make_shared<RenderTexture>(cacheCamera->pixelSize() >> std::clamp(scale, 0, 8));
    bulrTex = std::make_shared<RenderTexture>(cacheCamera->pixelSize() / 2);
    Graphics::Blit(temp, small, material, 1);
    // The full-size picture is let go as soon as the small one has been made from it.
    DestoryCommandBuffer();
    Graphics::Blit(small, bulrTex, material, 0);

    RawImage& image = object().GetOrAdd<RawImage>();
    image.color = img_color;
    image.texture = bulrTex;
    object().SetLocalScale(Vec3(1));
}

bool UIScreenBlur::SubmitCommandBuffer() {
    if (!cacheCamera) return false;
    temp = std::make_shared<RenderTexture>(cacheCamera->pixelSize());
    Graphics::Grab(*cacheCamera, temp);
    return true;
}

void UIScreenBlur::FitToScreen() {
    const Canvas* root = Canvas::RootOf(object());
    if (!root) return;
    UiRect& rect = object().EnsureRect();
    rect.SetPivot(Vec2(0.5f));
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetSizeDelta(root->object().EnsureRect().size());
    object().SetPosition(Vec3(0));
}

}  // namespace gr
