#include "api/api_request_manager.h"
#include "api/records/users.h"
#include "api/settings_store.h"
#include "app/main_scene_presenter.h"
#include "contracts/notices.h"
#include "contracts/start.h"

namespace korvel::start {
namespace {

// A refusal's empty result must not be taken for the user's settings.
template <class Result>
Task<std::optional<Result>> Fetch(ApiPaths path) {
  const auto answer = co_await Api().Request<ApiAnswer<Result>>(path);
  co_return answer.result_status == 0 ? std::optional(answer.result) : std::nullopt;
}

notices::Schedules EnabledSchedules(const UsersGetRemindSchedulesResultData& result) {
  notices::Schedules enabled;
  for (const auto& entry : result.schedules) {
    if (entry->enabled) enabled.push_back(std::make_shared<notices::ScheduleData>(notices::ScheduleData::From(*entry)));
  }
  return enabled;
}

}  // namespace

Task<> TakeOverPushAndNotificationData() {
  // Whether push is on is the server's to say, so starting the service must not switch it on.
  Main().InitializedPushService(false);
  if (const auto push = co_await Fetch<UsersGetPushStateResultData>(ApiPaths::UsersGetPushState)) {
    SettingsStore::SetNoticesOption(push->is_on, RecommendCategories::Base);
    notices::SetEnvironmentTag(push->is_on);
  }
  if (const auto tags = co_await Fetch<UsersGetRecommendTagsResultData>(ApiPaths::UsersGetRecommendTags)) {
    notices::SetNotification(*tags, true);
  }
  if (const auto tags = co_await Fetch<UsersGetRemindTagsResultData>(ApiPaths::UsersGetRemindTags)) {
    notices::SetNotification(*tags, true);
  }
  if (const auto reminders = co_await Fetch<UsersGetRemindSchedulesResultData>(ApiPaths::UsersGetRemindSchedules)) {
    notices::AddScheduleList(EnabledSchedules(*reminders));
  }
}

}  // namespace korvel::start
