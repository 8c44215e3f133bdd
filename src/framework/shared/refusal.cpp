/*
 * Turns a nonzero status into an optional error dialog and then an exception.
 */
#include "framework/shared/refusal.h"

#include "framework/dialogs/messages.h"
#include "platform/text/text_table.h"

namespace korvel::framework {

void RequireAccepted(int status, const RefusalTexts& texts) {
  if (status == 0) return;
  const auto listed = texts.find(status);
  const QString key = listed == texts.end() ? "CommonErrorMessage" : listed->second;
  // An empty key skips only the dialog; the throw still follows.
  if (!key.isEmpty()) ShowError({}, GetText(key));
  throw Refused(status);
}

}  // namespace korvel::framework
