/*
 * Looks characters up in an ordered list of FreeType faces and turns their outlines into coverage
 * bitmaps. Find settles which face has a character and caches its metrics in ems, so that one
 * entry serves every size. Render takes such an entry back and draws it at a size in pixels. Both
 * reach the typeface through Face::Open, which reads the file on first need.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/core/reflect/Describe.h"
#include "engine/ui/text/RichText.h"

namespace gr {

DESCRIBE(Font::FaceSource, void, file, embolden);
DESCRIBE(Font::Source, void, faces);

/// One typeface file. It is opened when a character is first looked for in it, so English never maps the Chinese one.
class Font::Face {
public:
    explicit Face(FaceSource source) : source_(std::move(source)) {}
    // Frees the face as well, since a FreeType library owns the faces opened from it.
    ~Face() { FT_Done_FreeType(library_); }

    /// Null if the file cannot be read.
    FT_Face Open() {
        // The library handle also marks that opening was tried. It is made before the file is
        // checked, so a missing file is logged once and later calls just return null.
        if (library_) return face_;
        const auto file = Resources::Locate(source_.file, "");
        if (FT_Init_FreeType(&library_) != 0 || !file || FT_New_Face(library_, file->c_str(), 0, &face_) != 0) {
            Log::Error("{} is missing or not a typeface", source_.file);
            face_ = nullptr;
        }
        return face_;
    }

    float embolden() const { return source_.embolden; }

private:
    FaceSource source_;
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

std::shared_ptr<Font> Font::Load(const std::string& path) {
    Source source;
    if (!Resources::ReadRecord(source, path, kExtension)) return nullptr;
    // Find falls back on the first face for a character that none has, so a font needs at least
    // one.
    if (!source.faces.empty()) return std::make_shared<Font>(std::move(source));
    Log::Error("{}{} names no faces", path, kExtension);
    return nullptr;
}

Font::Font(Source source) {
    for (FaceSource& face : source.faces) faces_.push_back(std::make_unique<Face>(std::move(face)));
}

Font::~Font() = default;

// The reference holds as long as the font: entries are never erased, and an unordered_map does not
// move them as it grows. TextLayout keeps pointers to them.
const Font::Glyph& Font::Find(char32_t character) {
    // Entered before the search, so that a missing character is cached too, as glyph 0 of face 0.
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    for (size_t i = 0; i < faces_.size() && glyph.index == 0; ++i)
        if (FT_Face face = faces_[i]->Open())
            if (const unsigned index = FT_Get_Char_Index(face, character)) glyph = {static_cast<int>(i), index};

    FT_Face face = faces_[glyph.face]->Open();
    // Unscaled metrics come in font units, whatever size Render last set: 1024 of 2048 units to
    // the em give 0.5.
    if (face && FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) == 0) {
        const FT_Glyph_Metrics& metrics = face->glyph->metrics;
        const float em = face->units_per_EM;
        glyph.advance = metrics.horiAdvance / em + faces_[glyph.face]->embolden();
        glyph.top = metrics.horiBearingY / em;
        glyph.bottom = (metrics.horiBearingY - metrics.height) / em;
    }
    return glyph;
}

Font::Bitmap Font::Render(const Glyph& glyph, float pixels, float shift, float spread) {
    // FreeType counts in 64ths of a pixel, so 1.5 becomes 96. At 72 dots per inch a point is a
    // pixel.
    const auto fixed = [](float value) { return static_cast<FT_Pos>(std::lround(value * 64)); };
    FT_Face face = faces_[glyph.face]->Open();
    if (!face || FT_Set_Char_Size(face, 0, fixed(pixels), 72, 72) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};

    // Emboldening grows an outline up and to the right only.
    FT_GlyphSlot slot = face->glyph;
    // With a boldness of 2 pixels and a spread of 1, the outline grows by 4 and moves 1 left and 2
    // down. It then reaches 1 further left, 3 right, and 2 up and down; the wider advance from
    // Find makes room for the boldness.
    const float bolder = faces_[glyph.face]->embolden() * pixels;
    FT_Outline_Embolden(&slot->outline, fixed(bolder + 2 * spread));
    FT_Outline_Translate(&slot->outline, fixed(shift - spread), fixed(-spread - bolder / 2));
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& source = slot->bitmap;
    Bitmap bitmap{IVec2(source.width, source.rows), IVec2(slot->bitmap_left, slot->bitmap_top)};
    for (int row = 0; row < bitmap.size.y; ++row) {
        // A row may be padded up to the pitch, so only its width is copied.
        const uint8_t* first = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + source.width);
    }
    return bitmap;
}

std::string Font::MissingGlyphs(std::string_view text) {
    std::vector<RichCharacter> characters;
    ParseRichText(text, 1, characters);
    std::u32string missing;
    for (const RichCharacter& character : characters)
        if (character.code >= U' ' && Find(character.code).index == 0 && missing.find(character.code) == missing.npos)
            missing += character.code;
    std::string result;
    for (char32_t code : missing) AppendUtf8(result, code);
    return result;
}

}  // namespace gr
