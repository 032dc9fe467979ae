#include "engine/render/ShaderSource.h"

#include <set>
#include <sstream>

#include "engine/render/Shader.h"

namespace gr {
namespace {

/// Every combination of keywords is a program of its own.
constexpr size_t kMostKeywords = 4;
// With four keywords this limits a shader to 8 << 4 = 128 programs.
constexpr int kMostPasses = 8;

// An unknown word leaves `value` as it was and returns false, which ReadFile reports as a bad
// line.
template <class E>
bool ReadEnum(std::istream& words, E& value) {
    std::string word;
    words >> word;
    const std::optional<E> parsed = ParseEnum<E>(word);
    value = parsed.value_or(value);
    return parsed.has_value();
}

/// "0.5" or "vec4(1, 0, 0, 1)". A single number stands for all four.
std::optional<Vec4> ParseDefault(std::string text) {
    // Cutting through the bracket keeps the 4 of "vec4" from being read as a number. "vec4(0.5)"
    // then yields one number and fills all four, just as "0.5" does.
    if (const size_t open = text.find('('); open != std::string::npos) text.erase(0, open + 1);
    std::ranges::replace(text, ',', ' ');
    std::istringstream numbers(text);
    Vec4 value;
    int count = 0;
    for (float number; count < 4 && numbers >> number;) value[count++] = number;
    if (count == 0) return std::nullopt;
    return count == 1 ? Vec4(value.x) : value;
}

class SourceReader {
public:
    bool ReadFile(const std::string& path, std::string_view extension) {
        // The path is noted before the file is read, so files that include each other end here
        // instead of recursing for ever.
        if (!included_.insert(path).second) return true;
        const std::optional<std::string> text = Resources::ReadFile(path, extension);
        if (!text) return false;
        std::istringstream lines(*text);
        int number = 1;
        for (std::string line; std::getline(lines, line); ++number) {
            if (ReadLine(line)) continue;
            Log::Error("{}{}:{}: cannot follow \"{}\"", path, extension, number, line);
            // Reading goes on after a bad line so that one run logs them all; Read then discards
            // the result.
            sound = false;
        }
        return true;
    }

    ShaderSource source;
    bool sound = true;

private:
    bool ReadLine(std::string line) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "#pragma") return ReadPragma(words);
        if (first == "#include") {
            std::string name;
            words >> std::quoted(name);
            // False means only that the include was not found. Bad lines inside it are logged
            // there under their own file and number, and clear `sound` themselves.
            return ReadFile(fmt::format("{}/Include/{}", Shader::kFolder, name), ".glsl");
        }
        // ReadUniform may rewrite `line`, so it has to run before the line is appended.
        if (first == "uniform" && !ReadUniform(words, line)) return false;
        source.code += line + '\n';
        return true;
    }

    bool ReadPragma(std::istream& words) {
        std::string key;
        words >> key;
        if (key == "queue") return ReadEnum(words, source.queue);
        if (key == "blend") return ReadEnum(words, source.blend);
        if (key == "cull") return ReadEnum(words, source.cull);
        if (key == "depth") return ReadEnum(words, source.depth);
        if (key == "refracts") return source.refracts = true;
        if (key == "passes") return words >> source.passes && source.passes >= 1 && source.passes <= kMostPasses;
        if (key == "keyword") return words >> source.keywords.emplace_back() && source.keywords.size() <= kMostKeywords;
        return key == "repeat" && words >> source.repeating.emplace_back();
    }

    /// Takes the default, which GLSL ES does not allow, out of the line.
    bool ReadUniform(std::istream& words, std::string& line) {
        std::string type;
        std::string name;
        words >> type >> name;
        if (!name.starts_with('_')) return true;
        name = name.substr(0, name.find(';'));
        line = line.substr(0, line.find(';'));
        const size_t equals = line.find('=');
        const std::optional<Vec4> fallback =
            equals == std::string::npos ? Vec4() : ParseDefault(line.substr(equals + 1));
        if (!fallback) return false;
        // The name recorded here is the one a material's values are looked up by, and its leading
        // underscore is what GlProgram::FindUniforms goes by too.
        source.properties.push_back({name, *fallback});
        line = fmt::format("uniform {} {};", type, name);
        return true;
    }

    std::set<std::string> included_;
};

}  // namespace

std::optional<ShaderSource> ShaderSource::Read(const std::string& path) {
    SourceReader reader;
    if (!reader.ReadFile(path, Shader::kExtension) || !reader.sound) return std::nullopt;
    return std::move(reader.source);
}

const ShaderSource::Property* ShaderSource::FindProperty(std::string_view name) const {
    const auto found = std::ranges::find(properties, name, &Property::name);
    return found == properties.end() ? nullptr : &*found;
}

}  // namespace gr
