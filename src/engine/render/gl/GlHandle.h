#pragma once

#include <utility>

namespace gr {

/// Owns the name of one OpenGL object, which is made when it is first asked for. Until then it needs no context.
class GlHandle {
public:
    enum Kind { kTexture, kBuffer, kVertexArray, kFramebuffer, kRenderbuffer, kProgram };

    explicit GlHandle(Kind kind) : kind_(kind) {}
    GlHandle(GlHandle&& other) noexcept : kind_(other.kind_), name_(std::exchange(other.name_, 0)) {}
    ~GlHandle();

    bool exists() const { return name_ != 0; }
    unsigned name();

private:
    Kind kind_;
    unsigned name_ = 0;
};

}  // namespace gr
