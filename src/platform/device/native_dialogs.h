#pragma once

#include <optional>

#include "platform/async/task.h"
#include "platform/text/date_time.h"

namespace korvel::platform {

// The phone's own dialogs: modal sheets above the whole app, outside its dialog stack and button gate. The back key
// and a tap beside the sheet dismiss them.
struct NativeDialog {
  // True for `yesLabel`.
  static Task<bool> Confirm(QString message, QString yesLabel, QString noLabel);
  // `initial` with the picked day, or the picked hour and minute; none when dismissed.
  static Task<std::optional<DateTime>> PickDate(DateTime initial);
  static Task<std::optional<DateTime>> PickTime(DateTime initial);
};

struct ShareSheet {
  // True when the user shared it. Sharing copies it to the clipboard.
  static Task<bool> Share(QString text, QString url = {});
};

}  // namespace korvel::platform
