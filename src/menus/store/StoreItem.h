#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace gr {

class Image;
class Text;
struct GoldStoreValue;

/// One offer of the gold store.
class StoreItem : public Component {
public:
    static inline Event<const GoldStoreValue&> eventBuyGold;

    Ref<Image> img_icon;
    Ref<Text> text_itemnum;
    Ref<Image> img_buy;
    Ref<Text> text_price;
    /// The mark of a first purchase that counts double. Optional.
    Ref<SceneObject> obj_double;
    /// The red dot.
    Ref<SceneObject> obj_tip;
    const GoldStoreValue* data = nullptr;

    /// The gold that an offer gives.
    static int Amount(const GoldStoreValue& val);

    void SetValue(const GoldStoreValue& val, bool doublestate);
    void UpdateDoubleState(bool state);
    void UpdateTipState(bool state) { obj_tip->SetActive(state); }
    void UpdateDes(std::string des);
    /// The icon if this is the offer with that id, else null.
    SceneObject* GoldStoreIdEqual(int id) const;
    void OnClickedBuy();
};

}  // namespace gr
