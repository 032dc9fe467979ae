#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/render/Bitmap.h"

namespace gr {

class Camera;
class Material;
class Renderer;
class RenderTexture;
class Texture;

/// Draws the frame: into the window if one is open, else into memory. Nothing touches OpenGL before the first Draw or
/// Prepare, so a game that is never drawn needs no graphics device.
class Graphics : public Service<Graphics> {
public:
    Graphics();
    ~Graphics();

    // These two are carried out at the start of the next Draw, in the order asked. One whose result nobody holds by
    // then is dropped.
    /// Fills `target` with the camera's finished picture.
    static void Grab(Camera& camera, const std::shared_ptr<RenderTexture>& target);
    /// Fills `target` through one pass of the material as it is now, with `source` as "_MainTex".
    static void Blit(std::shared_ptr<Texture> source, const std::shared_ptr<RenderTexture>& target,
                     const Material& material, int pass = 0);

    /// Compiles every shader, so that none is compiled during play. A driver compiles once more for each kind of
    /// texture and target that a shader meets, so this draws with them all: the next Draw must follow before the
    /// picture is shown. False if a shader fails, or there is no device.
    bool Prepare();
    void Draw();
    /// Waits until the picture is complete.
    void Finish();
    /// Draws the frame and reads it back. Empty if there is no device.
    Bitmap Capture();

    /// Asked at each Draw for a camera whose picture will hide the whole screen. Those below it are not drawn.
    Callback<const Camera*&> findCover;

    /// Of the last Draw.
    int drawCalls() const { return drawCalls_; }

private:
    friend class Camera;
    friend class Renderer;
    struct Device;

    struct Job {
        std::weak_ptr<RenderTexture> target;
        Ref<Camera> camera;
        std::shared_ptr<Texture> source;
        std::shared_ptr<Material> material;
        int pass = 0;
    };

    /// Null if OpenGL cannot be had.
    Device* OpenDevice();
    void Queue(Job job);
    void RunJobs(Device& device);
    void Rehearse(Device& device);

    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<Job> jobs_;
    std::unique_ptr<Device> device_;
    int drawCalls_ = 0;
};

}  // namespace gr
