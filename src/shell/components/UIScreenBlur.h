#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gr {

class Camera;
class RenderTexture;

/// Fills the raw image beside it with a blurred still of the 3D view.
class UIScreenBlur : public Component {
public:
    /// Takes a new still at every activation.
    bool autoRefresh = true;
    /// The still is blurred at the camera's size halved this many times.
    int scale = 1;
    float blurIntensity = 1;
    /// Makes the image cover the whole canvas, wherever its parent is.
    bool froceFull = false;
    Color img_color{Vec3(80 / 255.0f), 1};

    void Refersh();
    void Clear();

private:
    void OnEnable() override;
    Routine ExcuteTask();
    /// Asks for the camera's next picture in `temp`. False without a camera.
    bool SubmitCommandBuffer();
    /// A picture that nobody holds is not taken.
    void DestoryCommandBuffer() { temp = nullptr; }
    void FitToScreen();

    RoutineHandle coroutine;
    Ref<Camera> cacheCamera;
    /// The still, and the blurred one.
    std::shared_ptr<RenderTexture> temp;
    std::shared_ptr<RenderTexture> bulrTex;
};

}  // namespace gr
