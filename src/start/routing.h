#pragma once

#include "api/records/accounts.h"
#include "contracts/start.h"

// Where the start screens lead. `NextTutorialPresenter` is declared by the contract.
namespace korvel::start {

// The login's result. Throws before there is one.
AccountsLoginResultData& Account();
// Whether the account is linked to a service but has never answered the consent form.
bool NeedsConsent();
// Ends a screen that is shown both in the first run and later: on through the first run, or else home.
Task<> LeaveForNextStep();

}  // namespace korvel::start
