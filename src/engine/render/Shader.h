#pragma once

#include <vector>

#include "engine/render/ShaderSource.h"
#include "engine/scene/Resources.h"

namespace gr {

class GlProgram;

/// A shader file of the folder Shader/ (see ShaderSource.h), with one program for each pass and set of keywords.
class Shader : public Asset {
public:
    static constexpr std::string_view kFolder = "Shader";
    static constexpr std::string_view kExtension = ".shader";
    static std::shared_ptr<Shader> Load(const std::string& path);

    /// By its name, such as "Custom/MyGlass". Null, and not logged, if there is none.
    static std::shared_ptr<Shader> Find(std::string_view name);

    explicit Shader(ShaderSource source);
    ~Shader() override;

    std::string_view name() const { return std::string_view(path()).substr(kFolder.size() + 1); }
    const ShaderSource& source() const { return source_; }

    /// Bit i of `keywords` stands for keyword i of the source. Null if it does not compile, which is logged once.
    GlProgram* Program(int pass, unsigned keywords);

private:
    ShaderSource source_;
    std::vector<std::unique_ptr<GlProgram>> programs_;
};

}  // namespace gr
