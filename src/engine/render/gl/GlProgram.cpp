/*
 * Compiles one pass and keyword set of a shader into an OpenGL program and feeds it its inputs.
 * The constructor builds both stages from the same text with different defines, links them, and
 * has FindUniforms record locations and texture units. Use makes the program current and sets
 * view, object and material values from those records, so the program must have linked first.
 * DeclareVertexLayout shares kAttributes with the constructor, which keeps vertex data and shader
 * inputs on the same locations.
 */
#include "engine/render/gl/GlProgram.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"

namespace gr {
namespace {

struct Attribute {
    const char* name;
    int floats;
    size_t offset;
};

// An entry's index is its attribute location, so one vertex layout serves all programs built here.
constexpr Attribute kAttributes[] = {{"a_Position", 3, offsetof(Vertex, position)},
                                     {"a_Uv", 2, offsetof(Vertex, uv)},
                                     {"a_Color", 4, offsetof(Vertex, color)},
                                     {"a_Normal", 3, offsetof(Vertex, normal)}};

// `read` is glGetShaderInfoLog or glGetProgramInfoLog, which take the same arguments. Text beyond
// the buffer is cut off, and line breaks become spaces to keep the log entry on one line.
template <class Reader>
std::string InfoLog(Reader read, GLuint object) {
    char text[1024] = {};
    read(object, sizeof text, nullptr, text);
    std::string line = text;
    std::ranges::replace(line, '\n', ' ');
    return line;
}

}  // namespace

// Works on the vertex array and the GL_ARRAY_BUFFER bound at the time, so both must be bound
// first. The offsets count bytes from the start of that buffer.
void DeclareVertexLayout() {
    for (GLuint i = 0; i < std::size(kAttributes); ++i) {
        glVertexAttribPointer(i, kAttributes[i].floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(kAttributes[i].offset));
        glEnableVertexAttribArray(i);
    }
}

GlProgram::GlProgram(const ShaderSource& source, std::string_view name, int pass, unsigned keywords) {
    // GLSL demands that the version directive come before everything else, so the defines follow
    // it and the shader's own code comes last.
    std::string head = fmt::format("#version 300 es\nprecision highp float;\n#define PASS {}\n", pass);
    for (size_t i = 0; i < source.keywords.size(); ++i)
        if (keywords >> i & 1) head += fmt::format("#define {}\n", source.keywords[i]);
    // One `varying` line serves both stages, as an output of the vertex stage and an input of the
    // fragment stage. If the first stage fails, the second is not tried.
    if (!Attach(GL_VERTEX_SHADER, head + "#define VERTEX\n#define varying out\n" + source.code, name) ||
        !Attach(GL_FRAGMENT_SHADER, head + "#define varying in\n" + source.code, name))
        return;

    const GLuint program = program_.name();
    // Locations bound by name take effect only at the next link, so this has to come before
    // glLinkProgram.
    for (GLuint i = 0; i < std::size(kAttributes); ++i) glBindAttribLocation(program, i, kAttributes[i].name);
    glLinkProgram(program);
    GLint status = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    linked_ = status != 0;
    if (linked_)
        FindUniforms(source);
    else
        Log::Error("Shader {} does not link: {}", name, InfoLog(glGetProgramInfoLog, program));
}

bool GlProgram::Attach(unsigned stage, const std::string& code, std::string_view name) {
    const GLuint shader = glCreateShader(stage);
    const char* text = code.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint status = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status)
        glAttachShader(program_.name(), shader);
    else
        Log::Error("Shader {} does not compile: {}", name, InfoLog(glGetShaderInfoLog, shader));
    // An attached shader is only marked here and lives on until the program lets go of it; one
    // that failed to compile is deleted at once.
    glDeleteShader(shader);
    return status != 0;
}

void GlProgram::FindUniforms(const ShaderSource& source) {
    const GLuint program = program_.name();
    // A uniform the shader does not use gets location -1, which the glUniform calls ignore, so Use
    // can set them all without checking.
    model_ = glGetUniformLocation(program, "u_Model");
    tint_ = glGetUniformLocation(program, "u_Tint");
    view_ = glGetUniformLocation(program, "u_View");
    viewProjection_ = glGetUniformLocation(program, "u_ViewProjection");
    cameraPosition_ = glGetUniformLocation(program, "u_CameraPosition");
    targetSize_ = glGetUniformLocation(program, "u_TargetSize");
    time_ = glGetUniformLocation(program, "u_Time");

    // glUniform1i acts on the current program, so this must precede the loop that assigns the
    // samplers.
    glUseProgram(program);
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    int unit = kBackdropUnit;
    for (GLint i = 0; i < count; ++i) {
        char name[64] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, sizeof name, nullptr, &size, &type, name);
        // Names without the underscore are not material properties; the engine's own begin with
        // "u_".
        if (name[0] != '_') continue;
        const GLint location = glGetUniformLocation(program, name);
        // The unit is raised before use, so the first material texture gets kBackdropUnit + 1 and
        // the backdrop's unit stays free. Units never change after this, so Use only has to bind
        // textures to them.
        if (type == GL_SAMPLER_2D) glUniform1i(location, ++unit);
        properties_.push_back({name, location, type, unit, std::ranges::count(source.repeating, name) > 0});
    }
}

void GlProgram::Use(const ViewUniforms& view, const ObjectUniforms& object, const Material& material,
                    const Texture* mainTexture, const Texture& white) {
    glUseProgram(program_.name());
    glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(object.model));
    glUniform4fv(tint_, 1, glm::value_ptr(object.tint));
    glUniformMatrix4fv(view_, 1, GL_FALSE, glm::value_ptr(view.view));
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(cameraPosition_, 1, glm::value_ptr(view.cameraPosition));
    glUniform2fv(targetSize_, 1, glm::value_ptr(view.targetSize));
    glUniform1f(time_, view.time);

    for (const Property& property : properties_) {
        if (property.type == GL_SAMPLER_2D) {
            // A texture given for this draw wins over the material's own, but only for "_MainTex".
            // Where neither exists, `white` is bound, which leaves a colour multiplied by it
            // unchanged.
            const Texture* texture =
                mainTexture && property.name == "_MainTex" ? mainTexture : material.GetTexture(property.name);
            // Texture::Bind works on the active unit, so the unit has to be chosen first.
            glActiveTexture(GL_TEXTURE0 + property.unit);
            (texture ? *texture : white).Bind(property.repeats);
            continue;
        }
        // Values are held as four floats whatever the uniform's type; the narrower types below
        // take just the leading ones.
        const Vec4 value = material.GetVector(property.name);
        switch (property.type) {
            case GL_FLOAT:
                glUniform1f(property.location, value.x);
                break;
            case GL_FLOAT_VEC2:
                glUniform2fv(property.location, 1, glm::value_ptr(value));
                break;
            case GL_FLOAT_VEC3:
                glUniform3fv(property.location, 1, glm::value_ptr(value));
                break;
            default:
                glUniform4fv(property.location, 1, glm::value_ptr(value));
        }
    }
}

}  // namespace gr
