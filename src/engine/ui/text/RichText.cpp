/*
 * Turns tagged UTF-8 into a flat list of characters, each with its final size and color, so that
 * layout needs to know nothing of tags. ParseRichText walks the text once: at a "<" each kind of
 * span may take a tag, and whatever is refused is read as an ordinary character. Mistakes never
 * stop the reading; they only set the message that is returned.
 */
#include "engine/ui/text/RichText.h"

#include <charconv>

namespace gr {
namespace {

constexpr float kLargestSize = 500;

/// Takes one character off the front of `text`. Nothing for a byte that does not begin a well-formed one.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    // The text must not be empty. The lead byte is taken even when it is bad, so the caller's loop
    // always moves on.
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead >= 0xF8) return std::nullopt;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the lead's payload bits: E4 B8 AD starts with 4, then becomes 0x138 and 0x4E2D.
    char32_t code = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks the sequence is left in place, as it may begin a character of its
        // own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses a code written with more bytes than it needs, as well as surrogates and codes past
    // the end of Unicode.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[following] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    return code;
}

std::optional<float> ParseSize(std::string_view text) {
    float size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // The number must fill the whole text, so "14px" is refused. The range is tested in the
    // positive because a NaN fails every comparison.
    if (error != std::errc() || end != text.data() + text.size() || !(size >= 1 && size <= kLargestSize))
        return std::nullopt;
    return size;
}

/// The open spans of one kind of tag.
template <class T>
class Spans {
public:
    Spans(std::string_view open, std::string_view close, std::optional<T> (*parse)(std::string_view))
        : open_(open), close_(close), parse_(parse) {}

    /// Takes a tag of this kind off the front of `text`.
    bool Take(std::string_view& text, std::string_view& problem) {
        // A refused tag is not removed, so it shows up as text.
        if (text.starts_with(close_)) {
            if (depth_ == 0) {
                problem = "a closing tag that closes nothing";
                return false;
            }
            --depth_;
            text.remove_prefix(close_.size());
            return true;
        }
        if (!text.starts_with(open_)) return false;
        // The ">" must be among the first 32 bytes, which keeps a stray "<size=" from searching
        // the rest of a long text.
        const size_t end = text.substr(0, kLongestTag).find('>');
        const auto value = end == text.npos ? std::nullopt : parse_(text.substr(open_.size(), end - open_.size()));
        // Eight spans of a kind may be open at once; one more is treated as a bad tag.
        if (!value || depth_ == values_.size()) {
            problem = "a bad tag";
            return false;
        }
        values_[depth_++] = *value;
        text.remove_prefix(end + 1);
        return true;
    }

    std::optional<T> current() const { return depth_ > 0 ? std::optional(values_[depth_ - 1]) : std::nullopt; }

private:
    static constexpr size_t kLongestTag = 32;

    std::string_view open_;
    std::string_view close_;
    std::optional<T> (*parse_)(std::string_view);
    std::array<T, 8> values_{};
    size_t depth_ = 0;
};

}  // namespace

std::string_view ParseRichText(std::string_view text, float size, std::vector<RichCharacter>& characters) {
    characters.clear();
    // Each kind has its own stack, so size and color spans may overlap without being nested.
    Spans<float> sizes("<size=", "</size>", ParseSize);
    Spans<Color> colors("<color=", "</color>", ParseColor);
    std::string_view problem;
    while (!text.empty()) {
        if (text.front() == '<' && (sizes.Take(text, problem) || colors.Take(text, problem))) continue;
        const std::optional<char32_t> code = TakeCharacter(text);
        if (!code) problem = "broken UTF-8";
        // Drops carriage returns, so that "\r\n" counts as one line break.
        if (code != U'\r')
            characters.push_back({code.value_or(U'?'), sizes.current().value_or(size), colors.current()});
    }
    // Told only if nothing else was wrong; of several earlier problems the last one stands.
    if (problem.empty() && (sizes.current() || colors.current())) problem = "a tag that is not closed";
    return problem;
}

std::string PlainText(std::string_view text) {
    std::vector<RichCharacter> characters;
    ParseRichText(text, 1, characters);
    std::string plain;
    for (const RichCharacter& character : characters) AppendUtf8(plain, character.code);
    return plain;
}

// The reverse of TakeCharacter: 0x4E2D needs two following bytes and gives E4 B8 AD. The code is
// not checked.
void AppendUtf8(std::string& text, char32_t code) {
    const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr char32_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLead[following] | code >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

}  // namespace gr
