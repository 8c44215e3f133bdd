#pragma once

#include "api/records/common.h"
#include "framework/base.h"
#include "platform/async/task.h"

namespace korvel::framework {

// The user's answer to a popup of the server, as the suppression lists store it. The field names are the stored keys.
struct PopupInfo {
  // Show it again after a day.
  bool openInOneDay = false;
  // By the device's clock.
  QString answerTimeStamp;
  Popups popup;
  JSON_FIELDS(PopupInfo, openInOneDay, answerTimeStamp, popup)
};

// Where a tap on such a popup leads. Each fetches what its dialog needs, and opens nothing when that fails.
namespace PopupOpeners {

Task<> OpenCheckin();
Task<> OpenMission();
// The announcement whose id is the popup's link; nothing when that is no number.
Task<> OpenNotification(Popups popup);

}  // namespace PopupOpeners

}  // namespace korvel::framework
