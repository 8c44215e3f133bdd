/*
 * Lets the user set a reminder on an article and switch the reminders of its tags, with a small
 * pop-up for results and warnings. A new reminder passes from the fields through the checks to the
 * server. The record that the server returns, not the typed input, goes into the model, which
 * numbers it and hands the whole list to the notification service. Separately, once the dialog is
 * open, a pop-up warns if push is off and can lead to the settings.
 */
#include "notices/reminders/reminder_dialog.h"

#include "api/api_request_manager.h"
#include "api/bodies/users.h"
#include "contracts/articles.h"
#include "contracts/mypage.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/refusal.h"
#include "notices/reminders/notification_service.h"
#include "platform/device/wall_clock.h"
#include "platform/text/text_table.h"

namespace korvel::notices {
namespace {

bool IsPushOn() { return SettingsStore::isOnNoticeOption(RecommendCategories::Base); }

Task<> OpenMessagePopupDialog(const QString& titleKey) {
  return DialogManager::ChangeScreen<ReminderResultPopupDialogPresneter>({.title = GetText(titleKey)});
}

}  // namespace

void ReminderDialogModel::Add(ScheduleData schedule) {
  // Starts from the stored list, because AddScheduleList replaces the whole set: working on an
  // older copy could lose reminders stored since.
  Load();
  schedule.notificationNum = SetNextNotificationNum();
  scheduleList_.push_back(std::make_shared<ScheduleData>(schedule));
  AddScheduleList(scheduleList_);
}

// Returns one more than the highest number in use. While the list is not empty it also stays above
// the numbers this model has given out; an empty list starts again at 1. With stored numbers 2 and
// 5 and nextNotificationNum_ at 1, the loop goes to 3 and then 6, so 6 is returned and 7 is kept.
int ReminderDialogModel::SetNextNotificationNum() {
  if (scheduleList_.empty()) nextNotificationNum_ = 1;
  for (const auto& schedule : scheduleList_) {
    nextNotificationNum_ = std::max(nextNotificationNum_, schedule->notificationNum + 1);
  }
  return nextNotificationNum_++;
}

void ReminderDialogView::Initialized() {
  ReminderTabsView::Initialized();
  helpButton->Initialized(HelpType::Reminder, HelpButton::Opens::Faq);
  scheduleTitleDescription->SetText(
      GetText("ReminderScheduleTitleDescription", fields->scheduleMessageInputField->characterLimit.Get()));
  for (const auto& field :
       {fields->scheduleYearInputField, fields->scheduleDateInputField, fields->scheduleTimeInputField}) {
    field->OnSelect.Subscribe(this, [field](const QString&) { field->SetText({}); });
  }
  fields->SetDateTimeText(WallClock::Now());
  // Writes a readable moment back into the fields; without one, this handler leaves them alone.
  fields->OnEditMoment.Subscribe(this, [this](std::optional<DateTime> moment) {
    if (moment) fields->SetDateTimeText(*moment);
  });
}

void ReminderDialogView::SetArtilceInfo(const QString& articleTitle, const QString& thumbnailUrl,
                                        const QString& publishedDate) {
  ShowPicture(articleThumbnail, thumbnailUrl);
  title->SetText(articleTitle);
  date->SetText(publishedDate);
  fields->scheduleMessageInputField->SetText(Truncated(articleTitle, NotificationService::TitleLimitNum));
}

Task<> ReminderDialogPresneter::Initialized() {
  view->SetArtilceInfo(addendum->title, addendum->thumbnailUrl, addendum->publishedDate);
  view->tags->SetByCategoriesButton(addendum->tags, ApiPaths::UsersSetRemindTag);
  RegisterClickListener(view->linkButton, [view = view] { OpenReminderListOver(view); });
  RegisterClickListener(view->addScheduleButton, this, &ReminderDialogPresneter::SetScheduleReminder);
  view->footer->OnClickBackButton(this, &ReminderDialogPresneter::OnClickBackButton);
  model_.Load();
  // Started and not awaited, so that Initialized can finish while it waits for the dialog to be
  // open.
  OpenSettingsPopupDialog();
  co_return;
}

// Once this dialog is open, warns that no reminder rings while push is off.
Task<> ReminderDialogPresneter::OpenSettingsPopupDialog() {
  co_await NextRaise(view, DialogManager::Instance().endOpen);
  if (IsPushOn()) co_return;
  // Closing the warning also runs this dialog's back action. `self` keeps the presenter alive
  // until then.
  co_await DialogManager::ChangeScreen<ReminderResultPopupDialogPresneter>(
      {.title = GetText("ReminderNoticeBaseOptionAlertTitle"),
       .content = GetText("ReminderNoticeBaseOptionAlertContent"),
       .isDisplaySettingsButton = true,
       .OnCloseButton = [self = Shared(this)] { self->OnClickBackButton(); }});
}

Task<> ReminderDialogPresneter::SetScheduleReminder() {
  const auto turn = adding_.Enter();
  const DateTime moment = view->GetInputDateTime();
  const QString message = view->ScheduleMessage();
  // Fields untouched since 10:00:20 are refused at 10:00:50, because their moment has passed.
  if (moment < WallClock::Now()) co_return co_await OpenMessagePopupDialog("ReminderScheduleSetErrorBeforeDate");
  if (message.trimmed().isEmpty()) co_return co_await OpenMessagePopupDialog("ReminderEditCommonErrorContent");

  // The server comes first: the device stores and schedules nothing until the request is accepted.
  const auto answer = co_await Accepted(Api().Request<UsersCommonRemindScheduleRequestData>(
      ApiPaths::UsersAddRemindSchedule,
      UsersAddRemindScheduleFormData{
          .Message = message, .ReminderDate = moment.ToString(), .ArticleId = addendum->articleId}));
  const auto added = ScheduleData::From(*answer.result.schedule);
  // The notification service counts an unreadable date as past, so such a reminder would be set
  // aside and never ring. It is stopped here, before the model sees it.
  if (!DateTime::Parse(added.reminderDate)) co_return co_await ShowError({}, GetText("CommonErrorMessage"));
  model_.Add(added);
  co_await OpenMessagePopupDialog("ReminderScheduleSetSuccess");
}

Task<> ReminderDialogPresneter::OnClickBackButton() {
  // Closes the view on every way out: at once if the dialog was not opened from web details,
  // otherwise after the article call, even if that throws.
  const ScopeGuard close([this] { view->Close(); });
  if (!addendum->isFromWebDetails) co_return;
  co_await articles::FetchAndOpenArticle({.ArticleId = addendum->articleId, .ClickArea = ClickArea(), .IsForce = 1});
}

Task<> ReminderResultPopupDialogPresneter::Initialized() {
  const bool offersSettings = addendum->isDisplaySettingsButton;
  view->title->SetText(addendum->title);
  view->content->SetText(addendum->content);
  // OpenMessagePopupDialog passes a title alone, so its pop-ups hide this label.
  view->content->setVisible(!addendum->content.isEmpty());
  view->settingsButton->setVisible(offersSettings);
  view->closeButton->label->SetText(
      GetText(offersSettings ? "ReminderResultPopupSettingsCancelButtonLabel" : "ReminderResultPopupCloseButtonLabel"));
  RegisterClickListener(view->settingsButton, this, &ReminderResultPopupDialogPresneter::OnSettingsButton);
  view->CloseOnClick(view->closeButton);
  RegisterClickListener(view->closeButton, addendum->OnCloseButton);
  co_return;
}

void ReminderResultPopupDialogPresneter::OnSettingsButton() {
  mypage::OpenMyPageSetting([self = Shared(this)] { self->CheckDestoryDialog(); });
}

void ReminderResultPopupDialogPresneter::CheckDestoryDialog() {
  // The view may be gone by the time the settings call back. While push is still off, the pop-up
  // stays open.
  if (view && IsPushOn()) view->Close();
}

Task<> OpenReminderDialog(ReminderDialogAddendum addendum) {
  return DialogManager::ChangeScreen<ReminderDialogPresneter>(std::move(addendum));
}

}  // namespace korvel::notices
