#pragma once

#include <deque>

#include "engine/core/reflect/ValueTypes.h"

// Types that few classes describe; their .cpp files include this beside Describe.h.
//
//   T*, such as a table's row    what it points to, or null; it cannot be set
//   std::deque                   a list
//   char                         a text of one letter
//   Callback                     null, so that a method that takes one can be called by name
namespace gr::detail {

template <class T>
struct Value<T*> : ValueType {
    void Read(void*, const Json&, ReadContext& context) const override { context.Error("this cannot be set"); }
    void Write(const void* value, Json& json) const override {
        if (const T* target = *static_cast<T* const*>(value)) ValueTypeOf<std::remove_const_t<T>>().Write(target, json);
    }
};

template <class T>
struct Value<std::deque<T>> : ListValue<std::deque<T>> {};

template <>
struct Value<char> : ValueType {
    void Read(void* value, const Json& json, ReadContext& context) const override {
        std::string text(1, *static_cast<char*>(value));
        ReadJson(text, json, context);
        if (text.size() != 1) return context.Error("expected one letter");
        *static_cast<char*>(value) = text[0];
    }
    void Write(const void* value, Json& json) const override {
        const std::string text(1, *static_cast<const char*>(value));
        ValueTypeOf<std::string>().Write(&text, json);
    }
};

template <class... Args>
struct Value<Callback<Args...>> : ValueType {
    void Read(void*, const Json& json, ReadContext& context) const override {
        if (!IsNull(json)) context.Error("a callback can only be null");
    }
    void Write(const void*, Json&) const override {}
};

}  // namespace gr::detail
