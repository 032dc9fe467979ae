#pragma once

#include "engine/core/JsonFwd.h"
#include "engine/platform/JavaBridge.h"

namespace gr {

/// A list of the values. An object is written as its class name.
Json JavaToJson(std::span<const JavaValue> values);

/// The value of `zero`'s type that the JSON stands for, or else `zero`. Where a text is wanted, anything that is not
/// one gives its JSON text. Where an object is wanted there always is one.
JavaValue JavaFromJson(const Json& json, const JavaValue& zero);

}  // namespace gr
