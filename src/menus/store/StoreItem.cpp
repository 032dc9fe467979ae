/*
 * Fills one cell of the gold store from a row of the offer table and reports taps on it. SetValue
 * has to come first: it keeps the row's address, which the later refreshes, the search by id and
 * the tap all read. Until then a tap does nothing and the search answers null.
 */
#include "menus/store/StoreItem.h"

#include "data/ConstData.h"
#include "data/player/PlayerData.h"
#include "data/tables/GoldStoreConfig.h"
#include "engine/core/reflect/Describe.h"
#include "engine/core/reflect/MoreValueTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/text/LanguageManager.h"
#include "shell/feedback/SpriteControl.h"

namespace gr {

namespace {

constexpr int kTextFree = 109;
constexpr int kTextShare = 112;

}  // namespace

DESCRIBE(StoreItem, Component, img_icon, text_itemnum, img_buy, text_price, obj_double, obj_tip, OnClickedBuy, data,
         UpdateDoubleState, UpdateTipState, UpdateDes);

// The row's own number counts only for the other kinds: a video's amount comes from the player's
// state at the moment of the call, and a share's from the constants.
int StoreItem::Amount(const GoldStoreValue& val) {
    if (val.BuyType() == GoldBuyType::Ad) return PlayerData::instance().GetCurCoinAdNum();
    return val.BuyType() == GoldBuyType::Share ? ConstData::Share_coin_num() : val.num;
}

void StoreItem::SetValue(const GoldStoreValue& val, bool doublestate) {
    // No copy is made, so the row must outlive the cell.
    data = &val;
    const GoldBuyType type = val.BuyType();
    SpriteControl::ShowIcon(*img_icon, val.Icon);
    SpriteControl::ShowIcon(*img_buy, fmt::format("btn_{}", EnumName(type)));
    img_buy->object().SetLocalPosition({type == GoldBuyType::Money ? -35 : 0, -85, 0});
    text_itemnum->SetNumber(Amount(val));

    // The other branch sets only the text, so the layout relies on a cell keeping its kind of
    // offer.
    if (type == GoldBuyType::Ad || type == GoldBuyType::Share) {
        text_price->object().rect()->SetPivot(Vec2(0.5f));
        text_price->object().SetLocalPosition({0, -35, 0});
        text_price->align = TextAlign::Center;
        text_price->fontSize = 22;
        text_price->text = LanguageManager::GetText(type == GoldBuyType::Ad ? kTextFree : kTextShare);
    } else {
        text_price->text = type == GoldBuyType::Money ? fmt::format("￥{0}", val.price) : "";
    }
    UpdateDoubleState(doublestate);
    UpdateTipState(false);
}

void StoreItem::UpdateDoubleState(bool state) {
    if (obj_double) obj_double->SetActive(state);
}

void StoreItem::UpdateDes(std::string des) {
    // The amount is read again because a video's may have changed since SetValue.
    if (data) text_itemnum->SetNumber(Amount(*data));
    text_price->text = std::move(des);
}

SceneObject* StoreItem::GoldStoreIdEqual(int id) const {
    return data && data->ID == id ? &img_icon->object() : nullptr;
}

void StoreItem::OnClickedBuy() {
    // The event is static and shared by the cells, so a listener tells offers apart by the row
    // passed.
    if (data) eventBuyGold(*data);
}

}  // namespace gr
