/*
 * Gives the calling thread a current OpenGL ES context through EGL, with no window or surface
 * behind it.
 */
#include "engine/render/gl/HeadlessContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/core/Log.h"

namespace gr {
namespace {

EGLContext CreateContext(EGLDisplay display) {
    if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) return EGL_NO_CONTEXT;
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    return eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
}

}  // namespace

bool UseHeadlessContext() {
    // Display and context are made on the first call and kept, so a failed creation is not tried
    // again; later calls only make the same context current.
    static const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    static const EGLContext context = CreateContext(display);
    if (context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) return true;
    Log::Error("Cannot draw without a display: no OpenGL ES 3.0 context (EGL error {:#x})", eglGetError());
    return false;
}

}  // namespace gr
