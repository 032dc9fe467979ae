#pragma once

#include "engine/core/Lifetime.h"
#include "framework/util/config/TextRow.h"

/// Sets the described fields of an object from texts. The case of a name does not matter, and an unknown name is
/// ignored.
namespace gr::ObjectExtension {

/// False if the value does not convert.
bool SetProperty(Object& obj, std::string_view propertyName, std::string_view value);
/// Stops, with a log line, at the first value that does not convert.
bool SetValue(Object& obj, const TextRow& map);

}  // namespace gr::ObjectExtension
