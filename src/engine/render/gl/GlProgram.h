#pragma once

#include <string>
#include <vector>

#include "engine/render/ShaderSource.h"
#include "engine/render/gl/GlHandle.h"

namespace gr {

class Material;
class Texture;

/// Tells the bound vertex array that the bound buffer holds a Vertex after another. Everything is drawn in this one
/// layout, as a driver may compile a shader anew for each that it meets.
void DeclareVertexLayout();

/// What the engine tells every shader, as Shader/Include/Common.glsl declares it.
struct ViewUniforms {
    Mat4 view{1};
    Mat4 viewProjection{1};
    Vec3 cameraPosition;
    Vec2 targetSize;
    float time = 0;
};

/// What the engine tells a shader about the thing that it draws.
struct ObjectUniforms {
    Mat4 model{1};
    Color tint{1};
};

/// One pass of a shader with one set of keywords, compiled and linked.
class GlProgram {
public:
    /// The texture unit of the backdrop; a material's textures come after it.
    static constexpr int kBackdropUnit = 0;

    GlProgram(const ShaderSource& source, std::string_view name, int pass, unsigned keywords);

    bool linked() const { return linked_; }

    /// Makes it the current program and gives it all its values. `mainTexture`, if any, stands in for "_MainTex", and
    /// `white` for every texture that is not set.
    void Use(const ViewUniforms& view, const ObjectUniforms& object, const Material& material,
             const Texture* mainTexture, const Texture& white);

private:
    struct Property {
        std::string name;
        int location;
        unsigned type;
        /// For textures.
        int unit;
        bool repeats;
    };

    bool Attach(unsigned stage, const std::string& code, std::string_view name);
    void FindUniforms(const ShaderSource& source);

    GlHandle program_{GlHandle::kProgram};
    std::vector<Property> properties_;
    int model_ = -1;
    int tint_ = -1;
    int view_ = -1;
    int viewProjection_ = -1;
    int cameraPosition_ = -1;
    int targetSize_ = -1;
    int time_ = -1;
    bool linked_ = false;
};

}  // namespace gr
