#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/JsonFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/reflect/Enum.h"
#include "engine/core/reflect/ValueTypes.h"

namespace gr {

/// The values that a panel is opened or closed with, which it reads by position: `OpenPanel(name, {3, "text", icon})`.
/// In JSON it is a list of numbers, texts, flags and records, or one such value.
class PanelArgs {
public:
    /// Holds an enum as its number, any text as a string and any Object as a Ref.
    struct Boxed {
        template <class T>
        Boxed(const T& from) {
            if constexpr (std::is_enum_v<T>)
                value = static_cast<int>(from);
            else if constexpr (std::convertible_to<T, std::string_view>)
                value = std::string(from);
            else if constexpr (std::derived_from<T, Object>)
                value = Ref<Object>(const_cast<T&>(from));
            else if constexpr (std::convertible_to<T, Ref<Object>>)
                value = Ref<Object>(from);
            else
                value = from;
        }

        std::any value;
    };

    PanelArgs() = default;
    PanelArgs(std::initializer_list<Boxed> values) : values_(values) {}

    size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }

    /// Nothing if the value is missing or of another type. An int serves for a float, and a name for an enum.
    template <class T>
    std::optional<T> Get(size_t index) const {
        if constexpr (std::is_enum_v<T>) {
            if (const auto number = Get<int>(index)) return static_cast<T>(*number);
            return ParseEnum<T>(Text(index));
        } else {
            if constexpr (std::same_as<T, float>)
                if (const auto number = Get<int>(index)) return static_cast<float>(*number);
            const T* value = index < size() ? std::any_cast<T>(&values_[index].value) : nullptr;
            return value ? std::optional(*value) : std::nullopt;
        }
    }

    /// A scene object or a component; null if the value is missing, gone or of another type.
    template <std::derived_from<Object> T>
    T* GetObject(size_t index) const {
        return dynamic_cast<T*>(Get<Ref<Object>>(index).value_or(nullptr).get());
    }

    /// A copy of a described record; nothing if the value is missing or of another type.
    template <class T>
    std::optional<T> GetRecord(size_t index) const {
        std::optional<T> record = Get<T>(index);
        if (const auto written = Get<WrittenRecord>(index)) {
            ReadContext context("A panel's argument");
            ReadJsonText(record.emplace(), written->json, context);
        }
        return record;
    }

    /// The text form of a text, a number or a flag; empty for anything else.
    std::string Text(size_t index) const;

    void ReadJson(const Json& json, ReadContext& context);
    void WriteJson(Json& json) const;

private:
    /// A record from JSON, whose type only the panel knows.
    struct WrittenRecord {
        std::string json;
    };

    std::vector<Boxed> values_;
};

}  // namespace gr
