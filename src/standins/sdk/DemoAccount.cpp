/*
 * Keeps the account as one JSON text, read whole and written whole.
 */
#include "standins/sdk/DemoAccount.h"

#include "engine/core/reflect/Describe.h"
#include "engine/platform/Preferences.h"

namespace gr {
namespace {

constexpr std::string_view kKey = "DemoSdk_Account";

}  // namespace

DESCRIBE(DemoPayout, void, gearId, yuan, time);
DESCRIBE(DemoAccount, void, beans, diamonds, bound, levelsFinished, bonusTime, payouts);

DemoAccount DemoAccount::Load() {
    DemoAccount account;
    ReadContext context{std::string(kKey)};
    ReadJsonText(account, Preferences::GetString(kKey, "{}"), context);
    // A stored balance below zero, say -5, loads as 0, so that spending starts from a valid
    // amount.
    account.beans = std::max(account.beans, 0);
    return account;
}

void DemoAccount::Save() const {
    Preferences::SetString(kKey, ToJsonText(*this));
}

}  // namespace gr
