/*
 * Creates and deletes OpenGL objects of several kinds behind one interface. name() makes the
 * object on the first call and returns the same name afterwards; the destructor deletes it with
 * the call that matches its kind, and so must run while the context is still there.
 */
#include "engine/render/gl/GlHandle.h"

#include <GLES3/gl3.h>

namespace gr {

GlHandle::~GlHandle() {
    // A handle that was never used, or was moved from, holds 0 and makes no OpenGL call.
    if (!exists()) return;
    switch (kind_) {
        case kTexture:
            glDeleteTextures(1, &name_);
            break;
        case kBuffer:
            glDeleteBuffers(1, &name_);
            break;
        case kVertexArray:
            glDeleteVertexArrays(1, &name_);
            break;
        case kFramebuffer:
            glDeleteFramebuffers(1, &name_);
            break;
        case kRenderbuffer:
            glDeleteRenderbuffers(1, &name_);
            break;
        case kProgram:
            glDeleteProgram(name_);
            break;
    }
}

unsigned GlHandle::name() {
    if (exists()) return name_;
    switch (kind_) {
        case kTexture:
            glGenTextures(1, &name_);
            break;
        case kBuffer:
            glGenBuffers(1, &name_);
            break;
        case kVertexArray:
            glGenVertexArrays(1, &name_);
            break;
        case kFramebuffer:
            glGenFramebuffers(1, &name_);
            break;
        case kRenderbuffer:
            glGenRenderbuffers(1, &name_);
            break;
        case kProgram:
            // This returns 0 on failure, in which case exists() stays false and the next call
            // tries again.
            name_ = glCreateProgram();
            break;
    }
    return name_;
}

}  // namespace gr
