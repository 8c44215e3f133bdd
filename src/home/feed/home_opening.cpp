/*
 * Handles a push link, the last reminder and the chain of dialogs that follows the opening of the
 * home screen. The link is followed part by part; if no part is handled, the stored reminders are
 * restored and the chain starts. An article opened on the way starts the chain when it is closed,
 * so these paths meet in `PreExecuteForHome`, where a flag keeps a second call from starting it
 * again. Inside the chain a dialog is awaited until it closes, with the wait tied to `screen_`,
 * before the next one opens.
 */
#include "home/feed/home_opening.h"

#include "api/bodies/kpis.h"
#include "api/bodies/users.h"
#include "api/records/kpis.h"
#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "app/url_scheme_receiver.h"
#include "contracts/footer.h"
#include "contracts/mypage.h"
#include "contracts/notices.h"
#include "contracts/start.h"
#include "framework/device/log_utility.h"
#include "framework/services/popups/info_popup_dialog.h"
#include "home/feed/new_home_presenter.h"

namespace korvel::home {
namespace {

// A dialog's close callback, and the wait for it.
struct Closing {
  Action Callback() const {
    // Captures a copy of the source and not `this`, so the callback does not depend on the
    // `Closing` still existing.
    return [source = source] { source.SetResult(); };
  }
  Task<> Wait(const Owner& owner) const { return Within(owner, source.GetTask()); }

  TaskSource<> source;
};

bool IsDue(const StartQuestionnaire& questionnaire) { return questionnaire.type >= 1 && questionnaire.type <= 4; }

bool IsUnregistered(const std::shared_ptr<notices::ScheduleData>& schedule) { return schedule->scheduleId == 0; }

Task<> RegisterReminders() {
  const notices::Schedules schedules = notices::LoadSettingedScheduleData();
  for (const auto& schedule : schedules) {
    if (!IsUnregistered(schedule)) continue;
    const auto answer = co_await NewHomePresenter::RequestAsync<UsersCommonRemindScheduleRequestData>(
        ApiPaths::UsersAddRemindSchedule,
        UsersAddRemindScheduleFormData{schedule->message, schedule->reminderDate, schedule->articleId});
    schedule->scheduleId = answer.result.schedule->scheduleId;
    // Stored after each answer: if a later request fails, the ids received so far are kept, and
    // only the rest are still unregistered.
    notices::AddScheduleList(schedules);
  }
}

}  // namespace

Task<> HomeOpening::InitPushService() {
  bool handled = false;
  // `|=` does not short-circuit, so a part is followed even when an earlier one was handled, as in
  // a link with both an article and a push id.
  for (const QString& part : notices::GetPushURL().split("//")) handled |= co_await FollowLinkPart(part);
  if (!handled) co_await OpenWithoutLink();
}

Task<> HomeOpening::OpenWithoutLink() {
  co_await RestoreNotifications();
  PreExecuteForHome();
}

// The server's reminders replace the stored ones, but it knows nothing of those that were never registered.
Task<> HomeOpening::RestoreNotifications() {
  notices::Schedules unregistered;
  // Has to be read before the takeover replaces the stored list.
  std::ranges::copy_if(notices::LoadSettingedScheduleData(), std::back_inserter(unregistered), IsUnregistered);
  co_await start::TakeOverPushAndNotificationData();
  if (unregistered.empty()) co_return;
  notices::Schedules schedules = notices::LoadSettingedScheduleData();
  // Prevents doubles if the takeover left them in the store. Stored ids 0 and 5 with 5 and 8 from
  // the server end as 5, 8, 0.
  std::erase_if(schedules, IsUnregistered);
  schedules.insert(schedules.end(), unregistered.begin(), unregistered.end());
  notices::AddScheduleList(schedules);
}

// A link reads "articleId/123//pushId/abc".
Task<bool> HomeOpening::FollowLinkPart(QString part) {
  if (!part.contains('/')) co_return false;
  const QString value = part.section('/', 1, 1);
  if (part.startsWith("pushId")) {
    co_await ReportPushOpened(value);
    co_return true;
  }
  // From "articleId/123" the value is 123; a value that is no number leaves the part unhandled.
  const auto articleId = ParseInt(value);
  if (!part.startsWith("articleId") || !articleId) co_return false;
  // The user has been told; the rest of the link, and what would follow it, waits for the next opening.
  if (!co_await FetchArticleDetails(*articleId)) throw HandledError("the article of the push link was refused");
  UrlSchemeReceiver::Instance().used();
  notices::SendTrackEventAtOpenArticle(*articleId);
  co_return true;
}

Task<> HomeOpening::ReportPushOpened(QString pushId) {
  Api().Request<KPIsOpenPushNoticeRequestData>(ApiPaths::KPIsOpenPushNotice,
                                               KPIsOpenPushNoticeFormData{.PushId = pushId});
  return Completed();
}

Task<> HomeOpening::InitNotificationService() {
  co_await RegisterReminders();
  const auto reminder = notices::GetLastNotification();
  LogUtility::Log(
      Format("=== LastNotificationData : NotificationService.Instance.GetLastNotification articleId:{0} ===",
             reminder ? ToText(reminder->articleId) : QString()));
  if (reminder) co_await FetchArticleDetails(reminder->articleId);
}

Task<bool> HomeOpening::FetchArticleDetails(int articleId) {
  // The callback shares ownership of this object, so it still exists when the article is closed.
  return OpenFeedArticle(articleId, NewHomePresenter::PushText, false,
                         [self = Shared(this)] { self->PreExecuteForHome(); });
}

Task<> HomeOpening::PreExecuteForHome() {
  // The flag is exchanged last, so a call turned away by the first two checks does not use up the
  // single run.
  if (Main().firstTime || !screen_ || std::exchange(hasChainStarted_, true)) co_return;
  const auto response = co_await Within(
      screen_, NewHomePresenter::RequestAsync<StartQuestionnaireRequestData>(ApiPaths::HomesQuestionnaire));
  co_await ExecuteRankReset(response);
  co_await ExecuteQuestionnaire(response);
  co_await ExecuteInfoPopup();
  footer::CheckPopups();
}

Task<> HomeOpening::ExecuteRankReset(StartQuestionnaireRequestData response) {
  // Set before the early return, so an answer without a reset counts as the first one too.
  const bool hasAskedBefore = std::exchange(AppModel().hasAskedForRankReset, true);
  if (response.result.before_rank.rank_id < 1) co_return;
  // A reset that the first answer reports came before the login, so the rank-ups since then are real.
  if (hasAskedBefore) mypage::ClearRankUpEffectData();
  const Closing closing;
  ScopeGuard cover = CoverNotice();
  co_await mypage::OpenRankResetDialog({.requestData = response, .closeEvent = closing.Callback()});
  // Follows the opening, so a dialog that fails to open is not reported as checked.
  co_await NewHomePresenter::RequestAsync<NoResponseRequestData>(ApiPaths::UsersCheckRankReset);
  cover.Release();
  co_await closing.Wait(screen_);
}

Task<> HomeOpening::ExecuteQuestionnaire(StartQuestionnaireRequestData response) {
  if (!IsDue(response.result.questionary)) co_return;
  const Closing closing;
  ScopeGuard cover = CoverNotice();
  co_await start::OpenQuestionnaireDialog({.data = response, .closeEvent = closing.Callback()});
  cover.Release();
  co_await closing.Wait(screen_);
}

Task<> HomeOpening::ExecuteInfoPopup() {
  for (const InfoPopups& popup : infoPopups_) {
    // A new one for each popup, since a source that is already completed would end the next wait
    // at once.
    const Closing closing;
    DialogManager::ChangeScreen<InfoPopupDialogPresenter>({.id = popup.id, .closeEvent = closing.Callback()});
    co_await closing.Wait(screen_);
  }
}

}  // namespace korvel::home
