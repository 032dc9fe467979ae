/*
 * Plays one of two animator states for the fail box, and resets its tips on enabling.
 */
#include "play/hud/widgets/NewGameFail.h"

#include "engine/animation/Animator.h"
#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(NewGameFail, Component, animator_fail, objtip_buy, objtip_continue, UpdateBaseUI, UpdateBuyUI);

void NewGameFail::UpdateBaseUI() {
    animator_fail->Play("newgamefail_idle");
}

void NewGameFail::UpdateBuyUI() {
    animator_fail->Play("newgamefail_buy");
}

// Starts from the buy tip each time, whatever showed before; either tip may be absent.
void NewGameFail::OnEnable() {
    if (objtip_buy) objtip_buy->SetActive(true);
    if (objtip_continue) objtip_continue->SetActive(false);
}

}  // namespace gr
