#pragma once

#include "api/records/accounts.h"
#include "contracts/start.h"
#include "start/frame/start_step_view.h"

// Where the start screens lead. `NextTutorialPresenter` is declared by the contract.
namespace korvel::start {

// The login's result. Throws before there is one.
AccountsLoginResultData& Account();
// Whether the account is linked to a service but has never answered the consent form.
bool NeedsConsent();
// Ends a screen that is shown both in the first run and later: on through the first run, or else home.
Task<> LeaveForNextStep();
// Where `view`'s screen stands on this user's road, for its step bar: after the steps that this run has shown, and
// before those that the routing still leads to. Nothing for a screen that is no step of the first run.
std::optional<IndicatorSettings> RoadStep(const StartStepView& view);

}  // namespace korvel::start
