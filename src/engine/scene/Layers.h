#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonFwd.h"
#include "engine/core/reflect/ReadContext.h"

namespace gr {

/// The number, 0 to 31, of the layer with that name. A name gets its number when it is first used; "Default" is 0.
int LayerByName(std::string_view name);
std::string_view LayerName(int layer);

/// A set of layers. In JSON it is a list of their names.
struct LayerMask {
    uint32_t bits = ~0u;

    static LayerMask Only(int layer) { return {1u << layer}; }
    bool Has(int layer) const { return (bits >> layer & 1u) != 0; }

    void ReadJson(const Json& json, ReadContext& context);
    void WriteJson(Json& json) const;
};

}  // namespace gr
