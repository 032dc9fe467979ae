#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Resources.h"

namespace gr {

/// A list of typefaces: each character comes from the first that has it. The file names them with their extensions:
///
///     {"faces": [{"file": "Font/Latin.ttf"}, {"file": "Font/Chinese.ttc", "embolden": 0.02}]}
class Font : public Asset {
public:
    static constexpr std::string_view kExtension = ".font.json";
    /// What a text without a font uses.
    static constexpr std::string_view kDefaultPath = "Font/Bold";
    static std::shared_ptr<Font> Load(const std::string& path);

    struct FaceSource {
        std::string file;
        /// Ems added to the strokes' width.
        float embolden = 0;
    };
    struct Source {
        std::vector<FaceSource> faces;
    };

    struct Glyph {
        int face = 0;
        /// 0 is the face's mark for a missing character.
        unsigned index = 0;
        /// In ems, like `top` and `bottom`, which bound its ink above the baseline.
        float advance = 0;
        float top = 0;
        float bottom = 0;
    };

    /// Coverage, one byte to a pixel, top row first. `offset` leads from the pen to its top left corner, y up.
    struct Bitmap {
        IVec2 size{0};
        IVec2 offset{0};
        std::vector<uint8_t> coverage;
    };

    explicit Font(Source source);
    ~Font() override;

    const Glyph& Find(char32_t character);
    /// The glyph at `pixels` to the em, moved right by `shift` pixels and grown by `spread` pixels all round.
    Bitmap Render(const Glyph& glyph, float pixels, float shift, float spread);

    /// The characters of a UTF-8 text that no face has, each once.
    std::string MissingGlyphs(std::string_view text);

private:
    class Face;

    std::vector<std::unique_ptr<Face>> faces_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace gr
