/*
 * Wires the buttons of the limited-time notice, of which only the close button has an effect.
 */
#include "monetization/views/RedpacketLimitedTimeUI.h"

#include "engine/core/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "shell/views/UIManager.h"

namespace gr {

DESCRIBE(RedpacketLimitedTimeUI, UIBase, BtnSignUp, BtnSignedUp, BtnWithdrawal, BtnClose, OnClickClose, SignUp,
         SignedUp, Withdrawal);

void RedpacketLimitedTimeUI::Init() {
    // BtnClose must be present in each layout, while the other three are checked first because a
    // layout may lack them.
    BtnClose->onClick.Add(this, &RedpacketLimitedTimeUI::OnClickClose);
    if (BtnSignUp) BtnSignUp->onClick.Add(this, &RedpacketLimitedTimeUI::SignUp);
    if (BtnSignedUp) BtnSignedUp->onClick.Add(this, &RedpacketLimitedTimeUI::SignedUp);
    if (BtnWithdrawal) BtnWithdrawal->onClick.Add(this, &RedpacketLimitedTimeUI::Withdrawal);
}

void RedpacketLimitedTimeUI::OnClickClose() {
    UIManager::Instance()->Close(NAME);
}

}  // namespace gr
