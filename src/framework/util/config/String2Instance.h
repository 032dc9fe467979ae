#pragma once

#include "engine/core/reflect/TypeInfo.h"
#include "framework/util/config/TextRow.h"

/// The older way from text cells to an object's fields. Unlike ObjectExtension it warns of unknown names and empty
/// cells, reads enums by name, and takes "0" in a list for no entry.
namespace gr::String2Instance {

/// True if the field was set.
bool Set(Object& obj, std::string_view name, std::string_view value);
/// Null for a class that cannot be made, and when a value does not convert.
std::unique_ptr<Object> Table2Instance(const TypeInfo& type, const TextRow& table);

}  // namespace gr::String2Instance
