#pragma once

#include "framework/screens/addendum.h"

// Events and tickets. Both dialogs fetch their own data.
namespace korvel::events {

Task<> OpenEventsTopDialog();

struct EventsInfoAddendum : IAddendum {
  int eventId = 0;
  // Back only closes the dialog, instead of returning to the events top.
  bool fromScheduleBanner = false;
};
Task<> OpenEventsInfoDialog(EventsInfoAddendum addendum);

}  // namespace korvel::events
