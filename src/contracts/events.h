#pragma once

#include "framework/screens/addendum.h"

// Events and tickets. Both dialogs fetch their own data.
namespace korvel::events {

Task<> OpenEventsTopDialog();

struct EventsInfoAddendum : IAddendum {
  int eventId = 0;
};
Task<> OpenEventsInfoDialog(EventsInfoAddendum addendum);

}  // namespace korvel::events
