#pragma once

#include "data/tables/Table.h"

namespace gr {

BOOST_DEFINE_ENUM_CLASS(GoldBuyType, None, Money, Ad, Share, CDKey)

/// One product of the gold store.
struct GoldStoreValue {
    int ID = 0;
    std::string productID;
    /// Gold.
    int num = 0;
    /// A GoldBuyType's number.
    std::string type;
    /// Yuan.
    int price = 0;
    std::string productType;
    std::string Icon;
    std::string productName;
    std::string productDesc;

    GoldBuyType BuyType() const;
    /// The product's kind, name and description are carried for the store's records; nothing reads them, so a row may
    /// leave them out.
    bool NeedsCell(std::string_view column) const {
        return column != "productType" && column != "productName" && column != "productDesc";
    }

private:
    mutable std::optional<GoldBuyType> _buytype;
};

struct GoldStoreConfig : Table<GoldStoreConfig, GoldStoreValue, &GoldStoreValue::ID> {
    const GoldStoreValue* GetValueByGoldBuyType(GoldBuyType val) const { return Find(&GoldStoreValue::BuyType, val); }
    const GoldStoreValue* GetValueByProductID(std::string_view val) const {
        return Find(&GoldStoreValue::productID, val);
    }
};

}  // namespace gr
