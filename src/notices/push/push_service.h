#pragma once

#include "contracts/notices.h"
#include "framework/screens/singleton.h"

namespace korvel::notices {

// Starts the push service, and tells it the user's choices as tags.
class PushService : public Pinned, public TaggedSceneSingleton<PushService> {
 public:
  PushService();

  // Push as a whole: stores the option, and tags the phone with the account or withdraws that.
  void setEnvironmentTag(bool isOn);
  // `word` is only logged.
  void setTag(const QString& tag_name, bool flag, const QString& word = {});
  // With `isInit` the server's choices replace the stored options; without, the stored ones are only sent again.
  void setNotification(const UsersGetRecommendTagsResultData& recommendData, bool isInit);
  void setNotification(const UsersGetRemindTagsResultData& remindData, bool isInit);
  void setNotificationByCategory(bool isOn, const QString& key);

  static void SendTrackEvent();

  // From the first frame after it was made.
  bool IsInitialize() const { return isInitialize_; }

 private:
  bool isInitialize_ = false;
  Subscription firstFrame_;
};

}  // namespace korvel::notices
