/*
 * Shows one exchange tier on a button and gives that tier back through the callback when pressed;
 * InitItem comes first, since both the comparison in UpdateBG and OnSelect rely on what it stored.
 */
#include "monetization/views/withdrawal/WithdrawDiamondItem.h"

#include "engine/core/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetization/views/withdrawal/WithdrawalSprites.h"

namespace gr {

DESCRIBE(WithdrawDiamondItem, Component, BGImage, Txt_Num, OnSelect);

void WithdrawDiamondItem::InitItem(const DiamondConfigData& data, Callback<const DiamondConfigData&> onselect) {
    Event_Select = std::move(onselect);
    Txt_Num->SetNumber(data.diamonds);
    _diamondData = data;
}

void WithdrawDiamondItem::UpdateBG(const DiamondConfigData& tier) {
    BGImage->sprite = WithdrawalSprites::Choice(tier == _diamondData);
}

}  // namespace gr
