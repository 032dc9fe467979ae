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
}

Routine UIScreenBlur::ExcuteTask() {
    const Ref<Camera> camera = C3CameraControl::instanceIsNull() ? nullptr : &C3CameraControl::instance().camera3d();
    Material material(Shader::Find("Hidden/Blur"));
    if (!camera || !material.shader) {
        Log::Error("UIScreenBlur ExcuteTask : don`t find camera {}", object().name);
        co_return;
    }
    const auto still = std::make_shared<RenderTexture>(camera->pixelSize());
    Graphics::Grab(*camera, still);
    co_await NextFrame();
    co_await NextFrame();
    if (!camera) co_return;

    material.SetFloat("_BlurIntensity", blurIntensity);
    const auto small = std::make_shared<RenderTexture>(camera->pixelSize() >> std::clamp(scale, 0, 8));
    bulrTex = std::make_shared<RenderTexture>(camera->pixelSize() / 2);
    Graphics::Blit(still, small, material, 1);
    Graphics::Blit(small, bulrTex, material, 0);

    RawImage& image = object().GetOrAdd<RawImage>();
    image.color = img_color;
    image.texture = bulrTex;
    object().SetLocalScale(Vec3(1));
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
