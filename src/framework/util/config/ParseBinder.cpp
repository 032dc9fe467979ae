/*
 * Keeps one list that pairs value types with parsers, which ParseMethod searches and Bind extends.
 * Types are matched by address, not by name. A parser writes through an untyped pointer, so the
 * value behind it must really be of the type that the parser is listed under.
 */
#include "framework/util/config/ParseBinder.h"

#include <charconv>

#include "engine/core/Service.h"
#include "engine/core/TextForms.h"

namespace gr::ParseBinder {
namespace {

using Binding = std::pair<const ValueType*, Parser>;

template <class T, class Parse>
Binding Binder(Parse parse) {
    return {&ValueTypeOf<T>(), [parse](std::string_view text, void* value) {
                const std::optional<T> parsed = parse(text);
                if (parsed) *static_cast<T*>(value) = *parsed;
                return parsed.has_value();
            }};
}

// The whole text must be the number: "12" converts, while "12x", " 12" and "+12" do not.
template <class T>
std::optional<T> ParseWide(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::vector<Binding>& Bindings() {
    static std::vector<Binding> bindings{Binder<Vec3>(ParseVector3),
                                         Binder<bool>(ParseBool),
                                         Binder<int>(ParseInt),
                                         Binder<float>(ParseFloat),
                                         Binder<int64_t>(ParseWide<int64_t>),
                                         Binder<double>(ParseWide<double>),
                                         Binder<std::string>([](std::string_view text) { return std::string(text); })};
    return bindings;
}

}  // namespace

Parser ParseMethod(const ValueType& type) {
    // Searching from the back lets a parser given by Bind take the place of a built-in one for the
    // same type.
    const auto found = std::ranges::find(Bindings().rbegin(), Bindings().rend(), &type, &Binding::first);
    return found == Bindings().rend() ? Parser() : found->second;
}

void Bind(const ValueType& type, Parser parser) {
    Bindings().emplace_back(&type, std::move(parser));
    // Each Bind takes one entry off the end again, so the built-in ones are left once all of these
    // have run.
    AtShutdown([] { Bindings().pop_back(); });
}

std::optional<Vec3> ParseVector3(std::string_view src) {
    const std::vector<std::string_view> parts = Split(src, ',');
    if (parts.size() != 3) {
        if (src != "0") Log::Error("parse to Vector3 error {}", src);
        // Zero counts as converted, so "1,2" overwrites the field with zero, while "1,x,3" leaves
        // it as it was.
        return Vec3(0);
    }
    const auto x = ParseFloat(parts[0]), y = ParseFloat(parts[1]), z = ParseFloat(parts[2]);
    return x && y && z ? std::optional(Vec3(*x, *y, *z)) : std::nullopt;
}

}  // namespace gr::ParseBinder
