#pragma once

#include "framework/screens/singleton.h"
#include "framework/services/popups/popup_openers.h"

namespace korvel::footer {

// The stored answers: popups that rest for a day, and popups that never come back. The field names are the stored keys.
struct TempUnavailableJsonList {
  std::vector<PopupInfo> tempUnavailablePopups;
  JSON_FIELDS(TempUnavailableJsonList, tempUnavailablePopups)
};

struct UnavailableJsonList {
  std::vector<Popups> unavailablePopups;
  JSON_FIELDS(UnavailableJsonList, unavailablePopups)
};

// The popups among `offered` that are due at `now`: first those whose day of rest is over, whose entries leave
// `tempList`, then those never answered. An entry with an unreadable time stamp is over.
std::vector<Popups> TakeDuePopups(const std::vector<Popups>& offered, TempUnavailableJsonList& tempList,
                                  const UnavailableJsonList& unavailableList, DateTime now);

// Shows the home feed's popups one at a time, and remembers the answers.
class PopupUtility : public Pinned, public TaggedSceneSingleton<PopupUtility> {
 public:
  // Queues those that are due, and opens the first.
  void CheckPopups();
  // Opens the first in the queue, unless another still waits for its answer.
  void OpenPopup();
  void RecordJsonAnswer(bool canOpenAgain, const Popups& popup);

 private:
  bool IsOpenOrQueued(const Popups& popup) const;

  std::deque<Popups> showablePopups_;
  Popups openPopup_;
  // Expired once the popup is answered, or its dialog is cleared away.
  std::weak_ptr<Pinned> openDialog_;
};

}  // namespace korvel::footer
