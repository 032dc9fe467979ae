/*
 * Loads shader files and compiles their programs one by one, when Program is first asked for each.
 */
#include "engine/render/Shader.h"

#include "engine/render/gl/GlProgram.h"

namespace gr {

std::shared_ptr<Shader> Shader::Load(const std::string& path) {
    std::optional<ShaderSource> source = ShaderSource::Read(path);
    return source ? std::make_shared<Shader>(std::move(*source)) : nullptr;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    const std::string path = fmt::format("{}/{}", kFolder, name);
    return Resources::Has<Shader>(path) ? Resources::Load<Shader>(path) : nullptr;
}

// Two passes and three keywords give 2 << 3 = 16 slots, all empty at first.
Shader::Shader(ShaderSource source)
    : source_(std::move(source)), programs_(static_cast<size_t>(source_.passes) << source_.keywords.size()) {}

Shader::~Shader() = default;

GlProgram* Shader::Program(int pass, unsigned keywords) {
    if (pass < 0 || pass >= source_.passes) return nullptr;
    // With two passes, pass 1 and keywords 3 use slot 3 * 2 + 1 = 7. A program that failed stays
    // in its slot, so it is not compiled again.
    std::unique_ptr<GlProgram>& program = programs_[keywords * source_.passes + pass];
    if (!program) program = std::make_unique<GlProgram>(source_, name(), pass, keywords);
    return program->linked() ? program.get() : nullptr;
}

}  // namespace gr
