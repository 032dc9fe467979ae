/*
 * Describes the gold store table to reflection and turns a product's type text into an enum, once
 * per row.
 */
#include "data/tables/GoldStoreConfig.h"

#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(GoldStoreValue, void, ID, productID, num, type, price, productType, Icon, productName, productDesc);
DESCRIBE(GoldStoreConfig, void, dataMaps);

GoldBuyType GoldStoreValue::BuyType() const {
    if (_buytype) return *_buytype;
    // Text that is no number becomes -1, which has no enum name, so it fails the same check as
    // "7".
    _buytype = static_cast<GoldBuyType>(ParseInt(type).value_or(-1));
    if (EnumName(*_buytype).empty()) {
        Log::Error("GoldStoreConfig, row {}, type: \"{}\" is no kind of product", ID, type);
        _buytype = GoldBuyType::None;
    }
    return *_buytype;
}

}  // namespace gr
