/*
 * Draws the button of one withdrawal gear and hands the gear's data to Event_Select on a tap.
 * InitItem must come first, since both the drawing and the tap are judged by the data it keeps.
 */
#include "monetization/views/withdrawal/GearItem.h"

#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetization/views/withdrawal/WithdrawalSprites.h"

namespace gr {

DESCRIBE(GearItem, Component, flagIcon, flagTxt, amountTxt, BGImage, ColorNomal, OnSelect);

void GearItem::InitItem(const WithdrawData& data) {
    _data = data;
    flagTxt->text = Format("剩余{0}次", data.residue);
    amountTxt->text = FloatText(data.balance);
    UpdateBG(-1);
}

void GearItem::UpdateBG(int id) {
    const bool limited = _data.type != WithdrawData::kNoLimit;
    // Only a limited gear can be spent. Its text replaces the count set by InitItem, and the other
    // branch does not bring the count back.
    if (limited && _data.residue <= 0) {
        flagIcon->SetActive(_data.daysUp == 1);
        flagTxt->text = "明日再来";
        BGImage->sprite = WithdrawalSprites::SpentGear();
        amountTxt->color = Color(0, 0, 0, 1);
    } else {
        flagIcon->SetActive(limited);
        BGImage->sprite = WithdrawalSprites::Choice(id == _data.id);
        amountTxt->color = ColorNomal;
    }
}

void GearItem::OnSelect() {
    if (_data.type != WithdrawData::kNovice || _data.residue > 0) Event_Select(_data);
}

}  // namespace gr
