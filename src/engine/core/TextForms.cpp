/*
 * Reads numbers strictly from text and fills placeholders in format strings. The public parsers
 * share Parse, which accepts a text only as a whole. FormatList scans a format once and passes
 * what stands between braces to Fill, which picks the argument and hands decimal forms to Fixed.
 * Failures travel back as empty optionals, and FormatList turns them into one log line.
 */
#include "engine/core/TextForms.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace gr {
namespace {

// Bounds the length that a format, which is data, can ask for.
constexpr int kMostDigits = 30;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    // For blank text the search gives npos, so min removes everything, and the empty rest then
    // fails to parse.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    text = text.substr(0, text.find_last_not_of(kSpace) + 1);
    // from_chars takes no plus sign, so one is dropped here. "+-5" keeps its plus and is therefore
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Leftover characters, as in "12px", fail, and so do "inf" and "nan", which from_chars accepts
    // for floating types.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// Rounds the number's shortest text, halves away from zero, so 2.675f reads "2.68" as a person would expect.
std::string Fixed(std::string_view shortest, int decimals, bool grouped) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = Parse<double>(shortest).value_or(0) * scale;
    // The small nudge undoes error from scaling: 1.005 * 100 gives 100.49999999999999, which would
    // otherwise round down to 100.
    const double rounded = std::round(scaled * (1 + 4 * std::numeric_limits<double>::epsilon())) / scale;
    // Formats without the sign so that grouping counts digits only. The sign returns below only if
    // the rounded value is under zero, so -0.001 with two decimals reads "0.00".
    std::string text = fmt::format("{:.{}f}", std::abs(rounded), decimals);
    if (grouped)
        for (auto at = static_cast<int>(std::min(text.find('.'), text.size())) - 3; at > 0; at -= 3)
            text.insert(at, 1, ',');
    return rounded < 0 ? '-' + text : text;
}

/// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::initializer_list<FormatArgument> arguments) {
    const size_t colon = placeholder.find(':');
    const int index = ParseInt(placeholder.substr(0, colon)).value_or(-1);
    if (index < 0 || index >= std::ssize(arguments)) return std::nullopt;

    const auto& value = arguments.begin()[index].value;
    // Formatted in the argument's own type: a float 2.675f gives "2.675", where widening it to
    // double first would expose its binary error.
    const std::string plain = std::visit([](const auto& each) { return fmt::format("{}", each); }, value);
    if (colon == std::string_view::npos || std::holds_alternative<std::string_view>(value)) return plain;

    const std::string_view form = placeholder.substr(colon + 1);
    if (form.empty()) return std::nullopt;
    // A bare "D" means no padding, and other bare forms mean two decimals.
    const int digits = form.size() > 1 ? ParseInt(form.substr(1)).value_or(-1) : form[0] == 'D' ? 0 : 2;
    if (digits < 0 || digits > kMostDigits) return std::nullopt;
    // The width counts the minus sign, so -5 with "D2" gets width 3 and reads "-05".
    if (const int64_t* whole = std::get_if<int64_t>(&value); whole && form[0] == 'D')
        return fmt::format("{:0{}}", *whole, digits + (*whole < 0));
    if (form[0] == 'F' || form[0] == 'N') return Fixed(plain, digits, form[0] == 'N');
    return std::nullopt;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}
std::optional<uint32_t> ParseUint(std::string_view text) {
    return Parse<uint32_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::string FloatText(float value) {
    return fmt::format("{}", value);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    bool sound = true;
    for (std::string_view rest = format; !rest.empty();) {
        size_t used = 1;
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest[0];
            // `close` is 0 for any character but an opening brace, and npos for a brace that is
            // never closed; both are copied as one character below.
            used = 2;
        } else if (const size_t close = rest[0] == '{' ? rest.find('}') : 0; close != 0 && close != rest.npos) {
            const auto filled = Fill(rest.substr(1, close - 1), arguments);
            used = close + 1;
            text += filled ? *filled : rest.substr(0, used);
            sound &= filled.has_value();
        } else {
            text += rest[0];
            sound &= rest[0] != '{' && rest[0] != '}';
        }
        rest.remove_prefix(used);
    }
    if (!sound) Log::Error("The format \"{}\" has a bad placeholder", format);
    return text;
}

}  // namespace gr
