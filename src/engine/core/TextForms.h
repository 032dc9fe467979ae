#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Numbers to and from text, the same in every locale.
namespace gr {

/// Decimal digits with an optional sign; white space around them is allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<uint32_t> ParseUint(std::string_view text);
/// A finite decimal number, read the same way.
std::optional<float> ParseFloat(std::string_view text);

/// The shortest text that reads back as the same float: "0.3", "2".
std::string FloatText(float value);

/// The pieces between separators, empty ones included; so an empty text is one piece. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// One value for Format.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<int64_t, float, double, std::string_view> value;
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills a format that is data, such as a row of the language table. "{0}" is the first argument; "{0:D2}" pads a whole
/// number to two digits; "{0:F2}" has two decimals, and "{0:N2}" thousands separators too. "{{" and "}}" are braces. A
/// bad placeholder is logged and left as it stands.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return FormatList(format, {FormatArgument(arguments)...});
}

}  // namespace gr
