/*
 * Connects the app to the push service and mirrors the user's notification options there as tags.
 * Making a PushService starts messaging, then asks for a device token and for permission to
 * notify. Where a call changes an option, it writes SettingsStore first and sends the tag after
 * that. The free functions at the end offer these operations to callers that do not handle the
 * object themselves, along with the waiting link and the tracking of launches.
 */
#include "notices/push/push_service.h"

#include "api/settings_store.h"
#include "framework/device/log_utility.h"
#include "platform/async/waits.h"
#include "platform/device/configuration.h"
#include "platform/device/location.h"
#include "platform/device/notifications.h"
#include "platform/text/format.h"

namespace korvel::notices {
namespace {

// Anchoring makes the pattern cover the whole value: with {16}, a value of 17 letters is refused.
// Only the pointer is captured, so `pattern` must outlive the check, as a literal does.
std::function<bool(const QString&)> Matches(const char* pattern) {
  return [pattern](const QString& value) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(value).hasMatch();
  };
}

// They name the app's project at the push service. The simulated one takes any.
const ConfigKey<QString> application_id("push.application-id", QString(16, '0'), Matches("[A-Za-z0-9]{16}"),
                                        "16 letters and digits");
const ConfigKey<QString> credential_id("push.credential-id", QString(32, '0'), Matches("[A-Za-z0-9]{32}"),
                                       "32 letters and digits");
const ConfigKey<QString> sender_id("push.sender-id", QString(12, '0'), Matches("[0-9]{12}"), "12 digits");

constexpr auto custom_key = "orvix_custom_key";
constexpr auto article_key = "orvix_article_id";
constexpr auto environmentTag = "GP_GUID_RLS";
constexpr auto kLaunchEvent = "Launch via push notification";

}  // namespace

PushService::PushService() {
  PushMessaging::Start(application_id.Get(), credential_id.Get());
  PushMessaging::RequestDeviceToken(sender_id.Get());
  PushMessaging::SetPayloadKeys(custom_key, article_key);
  Permissions::Request(Permission::Notifications);
  // Runs for one frame: the callback cancels its own subscription after setting the flag.
  firstFrame_ = EveryFrame(this, [this] {
    isInitialize_ = true;
    firstFrame_.Cancel();
  });
}

void PushService::setEnvironmentTag(bool isOn) {
  // The reminders read this same Base option before they schedule anything.
  SettingsStore::SetNoticesOption(isOn, RecommendCategories::Base);
  // Not through `setTag`, which logs: the guid is the account's credential.
  PushMessaging::SetTag(environmentTag, isOn ? SettingsStore::Guid() : ToText(false));
}

void PushService::setTag(const QString& tag_name, bool flag, const QString& word) {
  // A tag without a name is neither logged nor sent.
  if (tag_name.isEmpty()) return;
  LogUtility::Print(this, "setTag", Format("{0} {1} {2}", tag_name, flag, word));
  PushMessaging::SetTag(tag_name, ToText(flag));
}

// Handles the recommend tag and then each category tag in the same way. With `isInit` the server's
// is_recommend is stored and then read back, so one line sends the tag in both modes. If the store
// says off and the server on, the tag is sent as on with `isInit` and as off without it.
void PushService::setNotification(const UsersGetRecommendTagsResultData& recommendData, bool isInit) {
  const auto apply = [&](const RecommendTagData& tag, RecommendCategories category) {
    // Checked before storing, so no option is written under an empty key.
    if (tag.gp_tag_id.isEmpty()) return;
    if (isInit) SettingsStore::SetNoticesOption(tag.is_recommend, category, tag.gp_tag_id);
    setTag(tag.gp_tag_id, SettingsStore::isOnNoticeOption(category, tag.gp_tag_id), tag.word);
  };
  apply(*recommendData.recommend_tag, RecommendCategories::Recommend);
  for (const auto& tag : recommendData.tags) apply(*tag, RecommendCategories::ByCategory);
}

void PushService::setNotification(const UsersGetRemindTagsResultData& remindData, bool isInit) {
  for (const auto& tag : remindData.remind_tags) {
    if (isInit) SettingsStore::SetNoticesOption(true, RecommendCategories::ByCategory, tag->gp_tag_id);
    setTag(tag->gp_tag_id, true, tag->word);
  }
}

void PushService::setNotificationByCategory(bool isOn, const QString& key) {
  SettingsStore::SetNoticesOption(isOn, RecommendCategories::ByCategory, key);
  setTag(key, isOn);
}

void PushService::SendTrackEvent() { PushMessaging::TrackEvent(kLaunchEvent); }

void InitializePushService() { PushService::Ensure(); }
void SetEnvironmentTag(bool isOn) { PushService::Ensure().setEnvironmentTag(isOn); }
void SetPushTag(const QString& tagName, bool flag, const QString& word) {
  PushService::Ensure().setTag(tagName, flag, word);
}
void SetNotification(const UsersGetRecommendTagsResultData& recommendData, bool isInit) {
  PushService::Ensure().setNotification(recommendData, isInit);
}
void SetNotification(const UsersGetRemindTagsResultData& remindData, bool isInit) {
  PushService::Ensure().setNotification(remindData, isInit);
}

// Goes straight to PushMessaging and needs no PushService object, as does GetPushURL.
bool CheckPushURL() {
  const bool isWaiting = PushMessaging::HasLink();
  LogUtility::Print(typeid(PushService), "CheckPushURL", ToText(isWaiting));
  return isWaiting;
}

QString GetPushURL() {
  const QString link = PushMessaging::TakeLink();
  LogUtility::Print(typeid(PushService), "GetPushURL", link);
  return link;
}

void SendTrackEventAtOpenArticle(int articleId) {
  // Article 42 is tracked as "Launch via push notification articleId:42".
  PushMessaging::TrackEvent(Format("{0} articleId:{1}", kLaunchEvent, articleId));
}

}  // namespace korvel::notices
