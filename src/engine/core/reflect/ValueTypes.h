#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/reflect/Enum.h"
#include "engine/core/reflect/TypeInfo.h"

// The types that a described field, argument or result may have, and how they are written in JSON:
//
//   bool, int, int64_t, float, double, std::string    as themselves
//   Vec2, Vec3, Vec4 (Color)                          a list of numbers, one number for all, or "#RRGGBB[AA]"
//   a described enum                                  its name or its number
//   std::vector, std::array, std::optional, std::map with text keys
//   Ref<T>                                            the name of an object (see Template.h)
//   std::shared_ptr<T> of an asset                    its path (see Resources.h)
//   a described class                                 an object of its fields
//   a class with the two members of `ReadsItself`     whatever it likes
namespace gr {

template <class T>
concept ReadsItself = requires(T& value, const Json& in, Json& out, ReadContext& context) {
    value.ReadJson(in, context);
    std::as_const(value).WriteJson(out);
};

template <class T>
const ValueType& ValueTypeOf();

// The work is done by untemplated bases, so that describing a class does not compile any JSON code.
namespace detail {

template <class T>
const ValueType& Scalar();

class EnumBase : public ValueType {
public:
    virtual std::span<const EnumEntry> Entries() const = 0;
    virtual const std::type_info& EnumType() const = 0;

protected:
    static std::optional<int> ReadEnum(std::span<const EnumEntry> entries, const Json& json, ReadContext& context);
    static void WriteEnum(std::span<const EnumEntry> entries, int value, Json& json);
};

class ListBase : public ValueType {
public:
    void Read(void* list, const Json& json, ReadContext& context) const override;
    void Write(const void* list, Json& json) const override;
    void Remap(void* list, const CloneMap& copies) const override;

    virtual const ValueType& Element() const = 0;
    virtual size_t Size(const void* list) const = 0;
    /// False if the list cannot have that size.
    virtual bool Reset(void* list, size_t size) const = 0;
    virtual void* At(void* list, size_t index) const = 0;
};

class MapBase : public ValueType {
public:
    void Read(void* map, const Json& json, ReadContext& context) const override;

protected:
    static Json& Member(Json& object, const std::string& key);
    static void MakeObject(Json& json);

private:
    virtual const ValueType& Element() const = 0;
    virtual void* At(void* map, const std::string& key) const = 0;
};

class RefBase : public ValueType {
public:
    void Read(void* ref, const Json& json, ReadContext& context) const override;
    void Write(const void* ref, Json& json) const override;
    void Remap(void* ref, const CloneMap& copies) const override { Set(ref, copies(Target(ref))); }

    virtual const TypeInfo& TargetType() const = 0;
    virtual Object* Target(const void* ref) const = 0;
    virtual void Set(void* ref, Object* target) const = 0;
};

bool IsNull(const Json& json);

/// Any class that no other case takes is a record, looked up by its DESCRIBE.
template <class T>
struct Value : ValueType {
    static_assert(std::is_class_v<T>, "this type cannot be described");
    void Read(void* value, const Json& json, ReadContext& context) const override {
        TypeOf<T>().Read(value, json, context);
    }
    void Write(const void* value, Json& json) const override {
        if (const TypeInfo* type = Types::Find(typeid(T))) type->Write(value, json);
    }
    void Remap(void* value, const CloneMap& copies) const override {
        TypeOf<T>().ForEachField([&](const FieldInfo& field) { field.type->Remap(field.address(value), copies); });
    }
};

template <ReadsItself T>
struct Value<T> : ValueType {
    void Read(void* value, const Json& json, ReadContext& context) const override {
        static_cast<T*>(value)->ReadJson(json, context);
    }
    void Write(const void* value, Json& json) const override { static_cast<const T*>(value)->WriteJson(json); }
    void Remap([[maybe_unused]] void* value, [[maybe_unused]] const CloneMap& copies) const override {
        if constexpr (requires(T & self) { self.Remap(copies); }) static_cast<T*>(value)->Remap(copies);
    }
};

template <class E>
requires std::is_enum_v<E>
struct Value<E> : EnumBase {
    std::span<const EnumEntry> Entries() const override { return EnumEntries<E>(); }
    const std::type_info& EnumType() const override { return typeid(E); }
    void Read(void* value, const Json& json, ReadContext& context) const override {
        if (const auto number = ReadEnum(EnumEntries<E>(), json, context))
            *static_cast<E*>(value) = static_cast<E>(*number);
    }
    void Write(const void* value, Json& json) const override {
        WriteEnum(EnumEntries<E>(), static_cast<int>(*static_cast<const E*>(value)), json);
    }
};

template <class List>
class ListValue : public ListBase {
    const ValueType& Element() const override { return ValueTypeOf<typename List::value_type>(); }
    size_t Size(const void* list) const override { return static_cast<const List*>(list)->size(); }
    void* At(void* list, size_t index) const override { return &(*static_cast<List*>(list))[index]; }
    bool Reset(void* list, size_t size) const override {
        if constexpr (requires(List & self) { self.resize(size); }) *static_cast<List*>(list) = List(size);
        return Size(list) == size;
    }
};
template <class T>
struct Value<std::vector<T>> : ListValue<std::vector<T>> {};
template <class T, size_t N>
struct Value<std::array<T, N>> : ListValue<std::array<T, N>> {};

template <class T, class Order>
struct Value<std::map<std::string, T, Order>> : MapBase {
    using Map = std::map<std::string, T, Order>;
    const ValueType& Element() const override { return ValueTypeOf<T>(); }
    void* At(void* map, const std::string& key) const override { return &(*static_cast<Map*>(map))[key]; }
    void Write(const void* map, Json& json) const override {
        MakeObject(json);
        for (const auto& [key, value] : *static_cast<const Map*>(map)) Element().Write(&value, Member(json, key));
    }
    void Remap(void* map, const CloneMap& copies) const override {
        for (auto& entry : *static_cast<Map*>(map)) Element().Remap(&entry.second, copies);
    }
};

template <class T>
struct Value<std::optional<T>> : ValueType {
    void Read(void* value, const Json& json, ReadContext& context) const override {
        auto& optional = *static_cast<std::optional<T>*>(value);
        if (IsNull(json)) return optional.reset();
        if (!optional) optional = T();
        ValueTypeOf<T>().Read(&*optional, json, context);
    }
    void Write(const void* value, Json& json) const override {
        if (const auto& optional = *static_cast<const std::optional<T>*>(value))
            ValueTypeOf<T>().Write(&*optional, json);
    }
    void Remap(void* value, const CloneMap& copies) const override {
        if (auto& optional = *static_cast<std::optional<T>*>(value)) ValueTypeOf<T>().Remap(&*optional, copies);
    }
};

template <class T>
struct Value<Ref<T>> : RefBase {
    const TypeInfo& TargetType() const override { return TypeOf<T>(); }
    Object* Target(const void* ref) const override { return static_cast<const Ref<T>*>(ref)->get(); }
    void Set(void* ref, Object* target) const override { *static_cast<Ref<T>*>(ref) = static_cast<T*>(target); }
};

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

}  // namespace detail

template <class T>
const ValueType& ValueTypeOf() {
    if constexpr (detail::OneOf<T, bool, int, int64_t, float, double, std::string, Vec2, Vec3, Vec4>) {
        return detail::Scalar<T>();
    } else {
        static const detail::Value<T> type{};
        return type;
    }
}

/// Fills `value` from JSON text. False when the text is not JSON. A field of the wrong type is reported through
/// `context` and keeps its value.
bool ReadJsonText(void* value, const ValueType& type, std::string_view text, ReadContext& context);
std::string ToJsonText(const void* value, const ValueType& type);

template <class T>
bool ReadJsonText(T& value, std::string_view text, ReadContext& context) {
    return ReadJsonText(&value, ValueTypeOf<T>(), text, context);
}

template <class T>
void ReadJson(T& value, const Json& json, ReadContext& context) {
    ValueTypeOf<T>().Read(&value, json, context);
}

template <class T>
std::string ToJsonText(const T& value) {
    return ToJsonText(&value, ValueTypeOf<T>());
}

}  // namespace gr
