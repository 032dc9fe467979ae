/*
 * Moves values behind untyped pointers into and out of JSON. The `Read` methods check the shape
 * first and report what does not fit through the `ReadContext`, so a bad entry costs only itself
 * and reading goes on. Scalars are parsed completely before they are stored, while lists and maps
 * hand each entry to the `ValueType` of their element, which may be a container again.
 * `ReadJsonText` and `ToJsonText` put parsing and printing around the same calls.
 */
#include "engine/core/reflect/ValueTypes.h"

#include <charconv>
#include <limits>

#include "engine/core/Json.h"

namespace gr {
namespace detail {
namespace {

// The quote is cut to 60 bytes, so a large object in the wrong place still gives a short message.
void Mismatch(std::string_view expected, const Json& json, ReadContext& context) {
    constexpr size_t kLongestQuote = 60;
    context.Error(fmt::format("expected {}, not {}", expected, DumpJson(json).substr(0, kLongestQuote)));
}

/// A JSON number as a `T`, if `T` can hold it. 2.0 counts as a whole number.
template <class T>
std::optional<T> ToNumber(const Json& json) {
    if (!json.is_number()) return std::nullopt;
    if constexpr (std::is_integral_v<T>) {
        // `std::in_range` compares by value across signedness, so 3000000000 for an `int` gives
        // nothing instead of wrapping to a negative number.
        const auto fitted = [](auto value) { return std::in_range<T>(value) ? std::optional<T>(value) : std::nullopt; };
        // Must come before the signed test, which is true for unsigned numbers too:
        // 18446744073709551615 read as `int64_t` would turn into -1.
        if (json.is_number_unsigned()) return fitted(json.get<uint64_t>());
        if (json.is_number_integer()) return fitted(json.get<int64_t>());
        const double value = json.get<double>();
        // Above 2^53 a double skips whole numbers, so the one meant is unknown. The limit also
        // keeps infinity and 1e300 away from the cast below, which is undefined for them; NaN
        // fails the first test because it equals nothing.
        if (value != std::trunc(value) || std::abs(value) > 0x1p53) return std::nullopt;
        return fitted(static_cast<int64_t>(value));
    } else {
        const double value = json.get<double>();
        // Written as a negated `<=` so that NaN fails as well. 1e39 is refused for a float but
        // accepted for a double.
        if (!(std::abs(value) <= std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(value);
    }
}

/// The double that prints as the float does: 0.3, not 0.30000001192092896.
double Widen(float value) {
    char text[32];
    double wide = value;
    // `to_chars` gives the shortest text that identifies the float, and reading that text as a
    // double drops the digits that plain widening would add.
    std::from_chars(text, std::to_chars(text, std::end(text), value).ptr, wide);
    return wide;
}

template <class T>
std::optional<T> Parse(const Json& json) {
    if constexpr (std::same_as<T, bool>) {
        if (json.is_boolean()) return json.get<bool>();
    } else if constexpr (std::same_as<T, std::string>) {
        if (json.is_string()) return json.get<std::string>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        return ToNumber<T>(json);
    } else {
        // A single number fills all components, so 2 for a `Vec3` becomes (2, 2, 2).
        if (const auto all = ToNumber<float>(json)) return T(*all);
        if (json.is_string())
            if (const auto color = ParseColor(json.get_ref<const std::string&>())) return T(*color);
        // The length must match exactly: [1, 2] is not a `Vec3`. Text that is no color also ends
        // here.
        if (!json.is_array() || json.size() != T::length()) return std::nullopt;
        T vector;
        for (int i = 0; i < T::length(); ++i) {
            const auto part = ToNumber<float>(json[i]);
            // The parts collect in a local vector, so a bad last entry cannot leave the caller's
            // value half changed.
            if (!part) return std::nullopt;
            vector[i] = *part;
        }
        return vector;
    }
    return std::nullopt;
}

template <class T>
class ScalarValue : public ValueType {
    static constexpr bool kIsVector = OneOf<T, Vec2, Vec3, Vec4>;

    // Says what `Read` wanted, for the error message. `bool` must be asked about before the whole
    // numbers, since it is an integral type too.
    static std::string Expected() {
        if constexpr (kIsVector) return fmt::format("{} numbers", T::length());
        if (std::same_as<T, bool>) return "true or false";
        if (std::is_integral_v<T>) return "a whole number";
        return std::is_floating_point_v<T> ? "a number" : "a text";
    }

    void Read(void* value, const Json& json, ReadContext& context) const override {
        if (auto parsed = Parse<T>(json))
            *static_cast<T*>(value) = std::move(*parsed);
        else
            Mismatch(Expected(), json, context);
    }

    void Write(const void* value, Json& json) const override {
        const T& typed = *static_cast<const T*>(value);
        if constexpr (kIsVector) {
            json = Json::array();
            for (int i = 0; i < T::length(); ++i) json.push_back(Widen(typed[i]));
        } else if constexpr (std::same_as<T, float>) {
            json = Widen(typed);
        } else {
            json = typed;
        }
    }

    std::span<float> Floats([[maybe_unused]] void* value) const override {
        // The span looks straight into the value, so writing to it changes the field. A `Vec3`
        // gives 3 floats; doubles and whole numbers give none and are not blended.
        if constexpr (kIsVector || std::same_as<T, float>)
            return {static_cast<float*>(value), sizeof(T) / sizeof(float)};
        return {};
    }
};

}  // namespace

template <class T>
const ValueType& Scalar() {
    static const ScalarValue<T> type{};
    return type;
}
// The template's body is visible only here, so each type that `ValueTypeOf` sends to `Scalar`
// needs a line below. One that is missing fails at link time.
template const ValueType& Scalar<bool>();
template const ValueType& Scalar<int>();
template const ValueType& Scalar<int64_t>();
template const ValueType& Scalar<float>();
template const ValueType& Scalar<double>();
template const ValueType& Scalar<std::string>();
template const ValueType& Scalar<Vec2>();
template const ValueType& Scalar<Vec3>();
template const ValueType& Scalar<Vec4>();

// Lets the templates in the header test for null without the full `Json` type; `Member` and
// `MakeObject` serve maps in the same way.
bool IsNull(const Json& json) {
    return json.is_null();
}

std::optional<int> EnumBase::ReadEnum(std::span<const EnumEntry> entries, const Json& json, ReadContext& context) {
    const std::optional<int> number = ToNumber<int>(json);
    // In this mode a number without an entry is kept as it is. Otherwise it has to match one: an
    // entry Cone with value 2 is found by 2, 2.0 or "Cone", but not by "2".
    if (number && context.ignoreUnknownFields) return number;
    for (const EnumEntry& entry : entries)
        if (number == entry.value || (json.is_string() && json.get_ref<const std::string&>() == entry.name))
            return entry.value;

    std::string names = "one of";
    for (const EnumEntry& entry : entries) names += fmt::format(" {}", entry.name);
    Mismatch(names, json, context);
    return std::nullopt;
}

void EnumBase::WriteEnum(std::span<const EnumEntry> entries, int value, Json& json) {
    // A value without an entry is written as its number, which `ReadEnum` takes back only when
    // `ignoreUnknownFields` is set.
    const auto entry = std::ranges::find(entries, value, &EnumEntry::value);
    json = entry != entries.end() ? Json(entry->name) : Json(value);
}

void ListBase::Read(void* list, const Json& json, ReadContext& context) const {
    const auto resize = [&](size_t size) {
        // A vector is replaced by fresh default elements, so nothing of the old ones survives. An
        // array keeps its elements and only has its size compared.
        if (Reset(list, size)) return true;
        context.Error(fmt::format("expected {} entries, not {}", Size(list), size));
        return false;
    };

    // One text can stand for a whole list of references. The targets are requested by `TargetType`
    // because `Set` casts them down without a check.
    if (const auto* refs = dynamic_cast<const RefBase*>(&Element()); refs && json.is_string()) {
        const std::vector<Object*> targets = context.Resolve(json.get_ref<const std::string&>(), refs->TargetType());
        if (resize(targets.size()))
            for (size_t i = 0; i < targets.size(); ++i) refs->Set(At(list, i), targets[i]);
    } else if (!json.is_array()) {
        Mismatch("a list", json, context);
    } else if (resize(json.size())) {
        for (size_t i = 0; i < json.size(); ++i) {
            const ReadContext::Step step(context, i);
            Element().Read(At(list, i), json[i], context);
        }
    }
}

void ListBase::Write(const void* list, Json& json) const {
    json = Json::array();
    // `emplace_back` adds a null for the element to fill in. One that writes nothing, such as an
    // empty optional, leaves the null and later entries keep their index.
    for (size_t i = 0; i < Size(list); ++i) Element().Write(At(const_cast<void*>(list), i), json.emplace_back());
}

void ListBase::Remap(void* list, const CloneMap& copies) const {
    for (size_t i = 0; i < Size(list); ++i) Element().Remap(At(list, i), copies);
}

void MapBase::Read(void* map, const Json& json, ReadContext& context) const {
    if (!json.is_object()) return Mismatch("an object", json, context);
    for (auto member = json.begin(); member != json.end(); ++member) {
        const ReadContext::Step step(context, member.key());
        // `At` creates a missing key, and keys that the JSON does not name stay: {"b": 2} read
        // into a map holding a = 1 leaves both.
        Element().Read(At(map, member.key()), *member, context);
    }
}

Json& MapBase::Member(Json& object, const std::string& key) {
    return object[key];
}

void MapBase::MakeObject(Json& json) {
    json = Json::object();
}

void RefBase::Read(void* ref, const Json& json, ReadContext& context) const {
    if (json.is_null()) return Set(ref, nullptr);
    if (!json.is_string()) return Mismatch("the name of an object", json, context);
    const std::vector<Object*> targets = context.Resolve(json.get_ref<const std::string&>(), TargetType());
    // The first match wins. If there is none, the reference keeps its old target; only an explicit
    // null clears it.
    if (!targets.empty()) Set(ref, targets.front());
}

void RefBase::Write(const void* ref, Json& json) const {
    const Object* target = Target(ref);
    json = target ? Json(target->label()) : Json();
}

}  // namespace detail

bool ReadJsonText(void* value, const ValueType& type, std::string_view text, ReadContext& context) {
    const std::optional<Json> json = ParseJson(text, context.source());
    if (json) type.Read(value, *json, context);
    return json.has_value();
}

std::string ToJsonText(const void* value, const ValueType& type) {
    // Starts as null, which is what comes out for a type that writes nothing.
    Json json;
    type.Write(value, json);
    return DumpJson(json);
}

}  // namespace gr
