/*
 * Sets fields of described objects from text, with conversion rules of its own and ParseBinder's
 * parsers for the remaining types. Both entry points go through SetField, which finds the field,
 * turns away empty text and passes the field's address to Convert. Convert calls itself for the
 * items of a list. Set is content only with Outcome::Set, whereas Table2Instance gives up on
 * Failed alone and lets Skipped cells pass.
 */
#include "framework/util/config/String2Instance.h"

#include <boost/core/demangle.hpp>

#include "engine/core/Json.h"
#include "engine/core/TextForms.h"
#include "framework/util/config/ParseBinder.h"
#include "framework/util/config/StringExtension.h"
#include "framework/util/reflection/TypeUtility.h"

namespace gr::String2Instance {
namespace {

enum class Outcome { Set, Skipped, Failed };

Outcome SetOrFailed(bool converted) {
    return converted ? Outcome::Set : Outcome::Failed;
}

Outcome SetEnum(const detail::EnumBase& type, std::string_view text, void* value) {
    // The name is looked up first, so an unknown one does not reach Read and leaves the value as
    // it was.
    if (std::ranges::find(type.Entries(), text, &EnumEntry::name) == type.Entries().end()) {
        Log::Error("枚举{} 没有值{}", boost::core::demangle(type.EnumType().name()), text);
        return Outcome::Skipped;
    }
    ReadContext context("");
    type.Read(value, text, context);
    return Outcome::Set;
}

// Vectors are parted by `#` and their numbers by commas: "1,2,3#0#4,5,6" gives two. A part that is
// no number counts as 0 and parts after the third are ignored, but fewer than three fail, with the
// vectors read before that still in the list.
Outcome SetVectors(std::string_view text, std::vector<Vec3>& vectors) {
    vectors.clear();
    for (const std::string_view item : StringExtension::ParseList(text, '#')) {
        if (item == "0") continue;
        const std::vector<std::string_view> parts = Split(item, ',');
        if (parts.size() < 3) return Outcome::Failed;
        const auto part = [&](size_t i) { return ParseFloat(parts[i]).value_or(0); };
        vectors.emplace_back(part(0), part(1), part(2));
    }
    return Outcome::Set;
}

Outcome Convert(const ValueType& type, std::string_view text, void* value) {
    // Tested before ParseBinder is asked, whose built-in bool parser takes any text but "0" as
    // true; here "2" is true and "yes" fails.
    if (&type == &ValueTypeOf<bool>()) {
        const std::optional<int> number = ParseInt(text);
        if (number) *static_cast<bool*>(value) = *number != 0;
        return SetOrFailed(number.has_value());
    }
    if (const auto* enumeration = dynamic_cast<const detail::EnumBase*>(&type))
        return SetEnum(*enumeration, text, value);
    // Must come before the general list, which would split the vectors at their own commas.
    if (&type == &ValueTypeOf<std::vector<Vec3>>()) return SetVectors(text, *static_cast<std::vector<Vec3>*>(value));
    if (const auto* list = dynamic_cast<const detail::ListBase*>(&type)) {
        std::vector<std::string_view> items = StringExtension::ParseList(text, ',');
        // Dropped before the list is sized: "3,0,5" gives two elements, 3 and 5.
        std::erase(items, "0");
        bool converted = list->Reset(value, items.size());
        // An item that is merely skipped, such as an unknown enum name, fails the whole list too.
        for (size_t i = 0; converted && i < items.size(); ++i)
            converted = Convert(list->Element(), items[i], list->At(value, i)) == Outcome::Set;
        return SetOrFailed(converted);
    }
    if (dynamic_cast<const detail::MapBase*>(&type)) return Outcome::Skipped;
    if (const ParseBinder::Parser parse = ParseBinder::ParseMethod(type)) return SetOrFailed(parse(text, value));
    Log::Error("no method Parse");
    return Outcome::Skipped;
}

Outcome SetField(Object& obj, std::string_view name, std::string_view value) {
    const TypeInfo& type = Types::Get(typeid(obj));
    const FieldInfo* field = TypeUtility::FindSettable(type, name);
    if (!field) {
        Log::Warning("Property [{}] function not exist in class {}", name, type.name);
        return Outcome::Skipped;
    }
    // An empty cell keeps what the field already holds, so a text field cannot be cleared this
    // way.
    if (value.empty()) {
        Log::Warning("Property [{}] has no value in class {}", name, type.name);
        return Outcome::Skipped;
    }
    const Outcome outcome = Convert(*field->type, value, field->address(&obj));
    if (outcome == Outcome::Failed)
        Log::Error("Property [{}] in class {} cannot take {}: it does not convert", name, type.name, value);
    return outcome;
}

}  // namespace

bool Set(Object& obj, std::string_view name, std::string_view value) {
    return SetField(obj, name, value) == Outcome::Set;
}

std::unique_ptr<Object> Table2Instance(const TypeInfo& type, const TextRow& table) {
    if (!type.create) return nullptr;
    std::unique_ptr<Object> obj = type.create();
    for (const auto& [key, value] : table)
        if (SetField(*obj, key, value) == Outcome::Failed) return nullptr;
    return obj;
}

}  // namespace gr::String2Instance
