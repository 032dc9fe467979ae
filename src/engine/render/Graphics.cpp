/*
 * Keeps the cameras, renderers and queued jobs, and turns them into a frame. Grab and Blit only
 * queue; Draw opens the device if need be, runs the jobs, sorts the cameras and hands those that
 * will be seen to the camera pass. The painter and the pass live in Device, which exists only once
 * there is a context. Prepare goes through the same device to compile and rehearse the shaders
 * beforehand.
 */
#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>

#include <bit>

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/HeadlessContext.h"

namespace gr {

struct Graphics::Device {
    /// What stands for the screen: null in a window.
    RenderTexture* ScreenTarget() {
        if (Window::IsOpen()) return nullptr;
        // Replaced when the screen size changes, so the pointer should be fetched anew for each
        // use.
        if (!offscreen || offscreen->size() != Screen::Size()) offscreen.emplace(Screen::Size());
        return &*offscreen;
    }
    RenderTexture* TargetOf(const Camera& camera) { return camera.target ? camera.target.get() : ScreenTarget(); }

    // Must stand before `pass`, which keeps a reference to it.
    Painter painter;
    CameraPass pass{painter};
    std::optional<RenderTexture> offscreen;
};

// Defined here because the unique_ptr needs the whole of Device to destroy it.
Graphics::Graphics() = default;
Graphics::~Graphics() = default;

Graphics::Device* Graphics::OpenDevice() {
    // A failure is not remembered: the next call tries again.
    if (!device_ && (Window::IsOpen() || UseHeadlessContext())) device_ = std::make_unique<Device>();
    return device_.get();
}

void Graphics::Grab(Camera& camera, const std::shared_ptr<RenderTexture>& target) {
    Get().Queue({.target = target, .camera = camera});
}

void Graphics::Blit(std::shared_ptr<Texture> source, const std::shared_ptr<RenderTexture>& target,
                    const Material& material, int pass) {
    Get().Queue({.target = target, .source = std::move(source), .material = material.Clone(), .pass = pass});
}

void Graphics::Queue(Job job) {
    // A game that is never drawn must not gather work for ever. Dropping a job may free its source, and so the one
    // before.
    const std::shared_ptr<Texture> overwritten = job.target.lock();
    // An earlier job for the same target is wasted unless something reads its result before it is
    // overwritten. With A filling T, B reading T and a new job filling T, the walk meets B first
    // and so keeps A; without B, A is dropped. A new job that reads its own target keeps the
    // earlier one too.
    bool stillRead = job.source == overwritten;
    // Backwards, so that erasing does not shift the entries still to be visited.
    for (size_t i = jobs_.size(); i-- > 0;) {
        if (jobs_[i].target.expired() || (!stillRead && jobs_[i].target.lock() == overwritten))
            jobs_.erase(jobs_.begin() + static_cast<ptrdiff_t>(i));
        else
            stillRead |= jobs_[i].source == overwritten;
    }
    jobs_.push_back(std::move(job));
}

void Graphics::RunJobs(Device& device) {
    for (const Job& job : jobs_) {
        // Locked for the whole job, so that the target cannot go while it is drawn into.
        const std::shared_ptr<RenderTexture> target = job.target.lock();
        if (target && job.camera) {
            // By way of where it always draws: another kind of target would have all its shaders compiled again.
            device.pass.Draw(*job.camera, renderers_, device.TargetOf(*job.camera));
            device.painter.CopyInto(*target);
        } else if (target && job.material) {
            device.painter.SetTarget(target.get(), false);
            device.painter.Cover(*job.material, job.source.get(), job.pass);
        }
    }
    jobs_.clear();
}

bool Graphics::Prepare() {
    if (!OpenDevice()) return false;
    bool sound = true;
    for (const auto& shader : Resources::LoadAll<Shader>(Shader::kFolder))
        for (int pass = 0; pass < shader->source().passes; ++pass)
            for (unsigned keywords = 0; keywords < 1u << shader->source().keywords.size(); ++keywords)
                sound &= shader->Program(pass, keywords) != nullptr;
    Rehearse(*device_);
    // Discards the count of the rehearsal, which would otherwise be added to the next Draw's.
    device_->painter.TakeDrawCalls();
    return sound;
}

void Graphics::Rehearse(Device& device) {
    Painter& painter = device.painter;
    const auto rehearse = [&](const Material& material, const Texture* texture) {
        for (int pass = 0; pass < material.shader->source().passes; ++pass) painter.Rehearse(material, texture, pass);
    };
    // Sizes count only as far as their sides are powers of two.
    const IVec2 screen = Screen::Size();
    // A screen of 1920 by 1024 is stood for by a picture of 3 by 4.
    const auto likeScreen = [](int side) { return std::has_single_bit(static_cast<unsigned>(side)) ? 4 : 3; };
    RenderTexture picture({likeScreen(screen.x), likeScreen(screen.y)}), result(picture.size());

    for (const Camera* camera : cameras_) device.pass.Draw(*camera, renderers_, device.TargetOf(*camera));
    painter.CopyInto(result);

    painter.SetTarget(device.ScreenTarget(), true);
    rehearse(painter.plainMaterial(), &picture);
    const Texture glyphs(IVec2(4), Texture::Format::Coverage);
    rehearse(painter.plainMaterial(), &glyphs);
    for (const auto& material : Resources::LoadAll<Material>("Material"))
        if (material->shader) rehearse(*material, nullptr);

    for (const auto& shader : Resources::LoadAll<Shader>(Shader::kFolder)) {
        // Those that do not blend turn one picture into another.
        const bool blends = shader->source().blend == BlendMode::On;
        painter.SetTarget(blends ? device.ScreenTarget() : &result, blends);
        rehearse(Material(shader), blends ? nullptr : &picture);
    }
}

void Graphics::Draw() {
    Device* device = OpenDevice();
    if (!device) return;
    RunJobs(*device);

    // False sorts before true: a camera with a target and order 9 comes before one for the screen
    // with order -1. The stable sort keeps cameras of equal order as they stood in the list.
    const auto turn = [](const Camera* camera) { return std::pair(!camera->target, camera->order); };
    if (!std::ranges::is_sorted(cameras_, {}, turn)) std::ranges::stable_sort(cameras_, {}, turn);

    RenderTexture* screen = device->ScreenTarget();
    // With no camera to clear the screen, the last picture would show through.
    if (std::ranges::none_of(cameras_, [](const Camera* camera) { return camera->clear && !camera->target; })) {
        device->painter.SetTarget(screen, true);
        device->painter.Clear(Color(0, 0, 0, 1));
    }
    const Camera* cover = nullptr;
    findCover(cover);
    // Cameras with a target are drawn even under a cover, since their pictures may be used
    // elsewhere.
    for (const Camera* camera : cameras_)
        if (camera->target || !cover || camera->order >= cover->order)
            device->pass.Draw(*camera, renderers_, device->TargetOf(*camera));

    // Only after the jobs and all the cameras, whose use of the buffers counts for this frame.
    device->pass.DropIdleBuffers();
    drawCalls_ = device->painter.TakeDrawCalls();
}

void Graphics::Finish() {
    if (device_) glFinish();
}

Bitmap Graphics::Capture() {
    Draw();
    if (!device_) return {};
    const IVec2 size = Screen::Size();
    const size_t row = size_t{4} * size.x;
    Bitmap picture{size, std::vector<uint8_t>(row * size.y)};
    // Binds the screen's picture again, as the last camera may have drawn elsewhere.
    device_->painter.SetTarget(device_->ScreenTarget(), true);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    // OpenGL gives the bottom row first. Of 5 rows, 0 and 4 change places, then 1 and 3, and the
    // middle one stays.
    for (int y = 0; y < size.y / 2; ++y) {
        uint8_t* upper = &picture.bytes[y * row];
        std::swap_ranges(upper, upper + row, &picture.bytes[(size.y - 1 - y) * row]);
    }
    return picture;
}

}  // namespace gr
