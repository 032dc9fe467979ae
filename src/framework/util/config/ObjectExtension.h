#pragma once

#include "engine/core/reflect/TypeInfo.h"
#include "framework/util/config/TextRow.h"

/// Sets the described fields of an object from texts. The case of a name does not matter, and an unknown name is
/// ignored.
namespace gr::ObjectExtension {

/// False if the value does not convert.
bool SetProperty(Object& obj, std::string_view propertyName, std::string_view value);
/// Stops, with a log line, at the first value that does not convert.
bool SetValue(void* record, const TypeInfo& type, const TextRow& map);
inline bool SetValue(Object& obj, const TextRow& map) {
    return SetValue(&obj, Types::Get(typeid(obj)), map);
}
/// Reports a row of that class that came out with no key.
void RequireKey(const TypeInfo& type, std::string_view key);

}  // namespace gr::ObjectExtension
