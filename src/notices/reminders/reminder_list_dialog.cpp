/*
 * Shows the stored reminders as rows that can be edited and switched, and changes a stored record
 * only after its request has succeeded. Each row edits its own copy, `editData_`, and raises an
 * event; the presenter sends the request, writes the new values into the shared `ScheduleData` and
 * has the model store the list. When an await throws, scope guards put the row back. The tags are
 * fetched before the dialog opens, because they are handed to it as its addendum.
 */
#include "notices/reminders/reminder_list_dialog.h"

#include "api/api_request_manager.h"
#include "api/bodies/users.h"
#include "framework/shared/refusal.h"
#include "framework/shared/rows.h"
#include "platform/device/wall_clock.h"
#include "platform/text/text_table.h"

namespace korvel::notices {

void ScheduleOptionView::Initialized(const ScheduleData& data) {
  Show(data);
  // Only reminders that are switched on are stored.
  changeActiveButton->SetIsOnWithoutNotify(true);
  fields->scheduleMessageInputField->OnEndEdit.Subscribe(this, &ScheduleOptionView::OnEditMessage);
  fields->OnEditMoment.Subscribe(this, &ScheduleOptionView::OnEditMoment);
  // Selecting a field swaps its label for the bare digits that `WithDate` and `WithTime` take: 14
  // November, 18:30 becomes "1114" and "1830".
  const auto showDigits = [this](const Ref<InputField>& field, const char* pattern) {
    field->OnSelect.Subscribe(this, [=, this](const QString&) { field->SetText(fields->Moment().ToString(pattern)); });
  };
  showDigits(fields->scheduleDateInputField, "MMdd");
  showDigits(fields->scheduleTimeInputField, "HHmm");
}

void ScheduleOptionView::Show(const ScheduleData& data) {
  // `OnEditMessage` and `OnEditSheculeDate` pass `editData_` itself; then only the fields change.
  editData_ = data;
  if (!fields->scheduleMessageInputField->IsEditing()) fields->scheduleMessageInputField->SetText(data.message);
  if (const auto moment = DateTime::Parse(data.reminderDate)) fields->SetDateTimeText(*moment);
}

void ScheduleOptionView::OnEditMessage(const QString& typed) {
  // Text that the limit shortens raises the error but goes on in its cut form. Blank text raises
  // it too, and the last message comes back.
  const QString message = Truncated(typed, scheduleMessageLengthLimit);
  const bool isBlank = message.trimmed().isEmpty();
  if (isBlank || message != typed) ErrorAction.Raise(GetText("ReminderEditCommonErrorContent"));
  if (isBlank) return Show(editData_);
  editData_.message = message;
  OnEditSheculeDate();
}

void ScheduleOptionView::OnEditMoment(std::optional<DateTime> moment) {
  if (!moment) return ErrorAction.Raise(GetText("ReminderEditCommonErrorContent"));
  // Typing replaces only its own digits, so the moment can still carry seconds. 09:05:42 becomes
  // 09:05:00, which means that a minute already begun is refused: at 09:05:10, 09:05 is in the
  // past.
  const DateTime onTheMinute = moment->AddSeconds(-moment->Second());
  if (onTheMinute < WallClock::Now()) return ErrorAction.Raise(GetText("ReminderEditOldErrorContent"));
  editData_.reminderDate = onTheMinute.ToString();
  OnEditSheculeDate();
}

void ScheduleOptionView::OnEditSheculeDate() {
  Show(editData_);
  if (changeActiveButton->IsOn()) OnChangeSheduleData.Raise();
}

void ScheduleDialogOptionView::Initialized(const QString& scheduleLabel, const QString& date, bool isOn) {
  title->SetText(scheduleLabel);
  datetime->SetText(date);
  changeActiveButton->SetIsOnWithoutNotify(isOn);
  changeActiveButton->OnValueChanged.Forward(this, OnChangeActive);
}

void ReminderTabsView::Initialized() {
  BindTabs(snapScrollView, {scheduleTab, tagTab});
  footer->OnClickCloseButton(this, &DialogBaseView::CloseAll);
}

void ReminderListDialogModel::Store(const std::shared_ptr<ScheduleData>& schedule, bool isOn) {
  // Compares pointers, not contents. Erasing first keeps a record from being listed twice when it
  // is stored again after an edit.
  std::erase(scheduleList, schedule);
  if (isOn) scheduleList.push_back(schedule);
  AddScheduleList(scheduleList);
}

Task<ReminderListDialogAddendum> ReminderListDialogPresneter::FetchReminderData() {
  const auto answer = co_await Accepted(Api().Request<UsersGetRemindTagsRequestData>(ApiPaths::UsersGetRemindTags));
  co_return {.tags = answer.result.remind_tags};
}

Task<> ReminderListDialogPresneter::Initialized() {
  view->helpButton->Initialized(HelpType::Reminder);
  view->scheduleLabel->SetText(
      GetText("ReminderListScheduleTitleDescription", ScheduleOptionView::scheduleMessageLengthLimit));
  view->tags->SetByCategoriesButton(addendum->tags, ApiPaths::UsersSetRemindTag);
  model_.scheduleList = LoadSettingedScheduleData();
  FillRows(view->scheduleListParent, view->baseScheduleView, model_.scheduleList,
           std::bind_front(&ReminderListDialogPresneter::SetScheduleItem, this), view->scheduleNoText);
  co_return;
}

// The handlers hold the record's `shared_ptr`, so a reminder that was switched off and has left
// `scheduleList` can still be switched on from its row.
void ReminderListDialogPresneter::SetScheduleItem(const Ref<ScheduleOptionView>& row, const Schedule& schedule) {
  row->Initialized(*schedule);
  row->changeActiveButton->OnValueChanged.Subscribe(
      this, [=, this](bool isOn) { OnClickedScheduleChangeActive(row, schedule, isOn); });
  row->OnChangeSheduleData.Subscribe(this, [=, this] { OnChangeScheduleData(row, schedule, row->EditData()); });
  row->ErrorAction.Subscribe(this,
                             [](const QString& content) { ShowError(GetText("ReminderEditErrorTitle"), content); });
}

Task<> ReminderListDialogPresneter::OnClickedScheduleChangeActive(Ref<ScheduleOptionView> row, Schedule schedule,
                                                                  bool isOn) {
  const ScheduleData edited = row->EditData();
  // A row that is off does not raise `OnChangeSheduleData`, so edits made meanwhile exist only in
  // the row. They go out as a second request once the reminder is on.
  const bool hasWaitingEdits = edited.message != schedule->message || edited.reminderDate != schedule->reminderDate;
  ScopeGuard undo([=] { row->changeActiveButton->SetIsOnWithoutNotify(!isOn); });
  co_await Accepted(Api().Request<UsersCommonRemindScheduleRequestData>(
      ApiPaths::UsersEnabledRemindSchedule,
      UsersEnabledRemindScheduleFormData{.ScheduleId = schedule->scheduleId, .IsOn = isOn}));
  // Dismissed before the waiting edits are sent: if that second request fails, the toggle must
  // stay on, as the first one was accepted.
  undo.Dismiss();
  schedule->enabled = isOn;
  model_.Store(schedule, isOn);
  if (isOn && hasWaitingEdits) co_await OnChangeScheduleData(row, schedule, edited);
}

Task<> ReminderListDialogPresneter::OnChangeScheduleData(Ref<ScheduleOptionView> row, Schedule schedule,
                                                         ScheduleData edited) {
  // Runs on success and failure alike. After the assignments below it shows the new values; if the
  // request throws, the record is unchanged and the old ones return.
  const ScopeGuard showOutcome([=] { row->Show(*schedule); });
  co_await Accepted(Api().Request<UsersCommonRemindScheduleRequestData>(
      ApiPaths::UsersChangeRemindSchedule,
      UsersChangeRemindScheduleFormData{
          .ScheduleId = schedule->scheduleId, .Message = edited.message, .ReminderDate = edited.reminderDate}));
  schedule->message = edited.message;
  schedule->reminderDate = edited.reminderDate;
  // The row may have been switched off while the edit was on its way.
  model_.Store(schedule, model_.IsOn(schedule));
}

Task<> OpenReminderListDialog() {
  co_await DialogManager::ChangeScreen<ReminderListDialogPresneter>(
      co_await ReminderListDialogPresneter::FetchReminderData());
}

Task<> OpenReminderListOver(Ref<DialogBaseView> opener) {
  const auto addendum = co_await ReminderListDialogPresneter::FetchReminderData();
  // Comes after the fetch, so that a failed fetch leaves the opener's close button as it was.
  opener->footer->OnceIgnoreActiveCloseButton();
  co_await DialogManager::ChangeScreen<ReminderListDialogPresneter>(addendum);
}

}  // namespace korvel::notices
