/*
 * Numbers layer names in the order of their first use and converts masks between bits and names.
 * The list is shared by the whole process, and looking up an unknown name adds it, so reading a
 * mask can create layers.
 */
#include "engine/scene/Layers.h"

#include "engine/core/Json.h"
#include "engine/core/reflect/ValueTypes.h"

namespace gr {
namespace {

constexpr size_t kLayerCount = 32;

std::vector<std::string>& Names() {
    static std::vector<std::string> names = [] {
        std::vector<std::string> first{"Default"};
        first.reserve(kLayerCount);  // LayerName hands out views of the entries
        return first;
    }();
    return names;
}

}  // namespace

int LayerByName(std::string_view name) {
    std::vector<std::string>& names = Names();
    const auto layer = static_cast<size_t>(std::ranges::find(names, name) - names.begin());
    // An unknown name gets the list's size as its number: 2 when two exist. Only in a full list is
    // that 32, and the name then falls back to layer 0.
    if (layer == kLayerCount) {
        Log::Error("No room for the layer \"{}\": there are {} already", name, kLayerCount);
        return 0;
    }
    if (layer == names.size()) names.emplace_back(name);
    return static_cast<int>(layer);
}

std::string_view LayerName(int layer) {
    return layer >= 0 && layer < std::ssize(Names()) ? Names()[layer] : std::string_view();
}

void LayerMask::ReadJson(const Json& json, ReadContext& context) {
    std::vector<std::string> names;
    gr::ReadJson(names, json, context);
    bits = 0;
    // Layers 0 and 2 give the bits 101, which is 5; an empty list gives 0.
    for (const std::string& name : names) bits |= Only(LayerByName(name)).bits;
}

void LayerMask::WriteJson(Json& json) const {
    json = Json::array();
    for (int layer = 0; layer < std::ssize(Names()); ++layer)
        if (Has(layer)) json.push_back(LayerName(layer));
}

}  // namespace gr
