/*
 * Cuts a script line into words and converts them. Peek measures the next word, and Take removes
 * it with the spaces after it, so between calls the rest is empty or starts at a word. The words
 * are views into the caller's line, which must outlive this object.
 */
#include "playtest/Words.h"

#include "playtest/Playthrough.h"

namespace gr {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

void Words::SkipSpaces() {
    while (!rest_.empty() && IsSpace(rest_.front())) rest_.remove_prefix(1);
}

std::string_view Words::Peek() const {
    bool quoted = false;
    int depth = 0;
    size_t end = 0;
    // In "[1, 2] x" the bracket raises the depth to 1, so the space inside is passed over and the
    // word is "[1, 2]".
    for (; end < rest_.size() && (quoted || depth > 0 || !IsSpace(rest_[end])); ++end) {
        const char c = rest_[end];
        // An escaped quote does not close the text. A backslash at the very end moves past the
        // line, which substr cuts back.
        if (quoted && c == '\\')
            ++end;
        else if (c == '"')
            quoted = !quoted;
        else if (!quoted)
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return rest_.substr(0, end);
}

std::string_view Words::Take() {
    if (empty()) throw Failure("an argument is missing");
    const std::string_view word = Peek();
    rest_.remove_prefix(word.size());
    SkipSpaces();
    return word;
}

Json Words::Value() {
    const std::string_view word = Take();
    // Parsing without exceptions lets a bare word come back as discarded, to be kept as text.
    Json value = Json::parse(word, nullptr, false);
    return value.is_discarded() ? Json(word) : value;
}

std::string Words::Text() {
    // An unquoted 12 stays the text "12" here, where Value would make it a number.
    if (!Peek().starts_with('"')) return std::string(Take());
    return Value().get<std::string>();
}

double Words::Number(double least, double most) {
    const Json value = Value();
    if (!value.is_number() || value < least || value > most)
        throw Failure("expected a number from {} to {}, not {}", least, most, DumpJson(value));
    return value.get<double>();
}

Json Words::Values() {
    Json values = Json::array();
    while (!empty()) values.push_back(Value());
    return values;
}

}  // namespace gr
