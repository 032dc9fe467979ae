#include "standins/sdk/DemoBonusPage.h"

#include "engine/core/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "standins/sdk/DemoZqBusiSdk.h"

namespace gr {

DESCRIBE(DemoBonusPage, Component, amount, claim, claimed, OnClickedClaim, OnClickedClose);

void DemoBonusPage::OnEnable() {
    const DemoZqBusiSdk& sdk = DemoZqBusiSdk::instance();
    amount->text = sdk.getBonusAmount();
    claim->SetActive(sdk.isBonusShow());
    claimed->SetActive(!sdk.isBonusShow());
}

void DemoBonusPage::OnClickedClaim() {
    DemoZqBusiSdk::instance().ClaimBonus();
    // The card goes even if ClaimBonus refused, which it tells by toast.
    OnClickedClose();
}

}  // namespace gr
