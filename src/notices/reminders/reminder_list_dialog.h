#pragma once

#include "framework/shared/tabs.h"
#include "notices/push/notice_dialog.h"
#include "notices/reminders/schedule_fields.h"

namespace korvel::notices {

// One reminder, edited in place. Its edits reach the stored record only when the server has accepted them.
class ScheduleOptionView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(ScheduleFields, fields)
  TEMPLATE_FIELD(Toggle, changeActiveButton)

 public:
  static constexpr int scheduleMessageLengthLimit = 30;

  void Initialized(const ScheduleData& data);
  // Drops the row's edits.
  void Show(const ScheduleData& data);
  const ScheduleData& EditData() const { return editData_; }

  // Not raised while the row is switched off: it keeps its edits until it is on again.
  Event<> OnChangeSheduleData;
  // With the text that says why an input was refused.
  Event<QString> ErrorAction;

 private:
  void OnEditMessage(const QString& typed);
  void OnEditMoment(std::optional<DateTime> moment);
  void OnEditSheculeDate();

  ScheduleData editData_;
};

// A reminder that can only be switched.
class ScheduleDialogOptionView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, title)
  TEMPLATE_FIELD(Label, datetime)
  TEMPLATE_FIELD(Toggle, changeActiveButton)

 public:
  void Initialized(const QString& scheduleLabel, const QString& date, bool isOn);

  Event<bool> OnChangeActive;
};

// What the two reminder dialogs share: a schedule tab and a tag tab.
class ReminderTabsView : public DialogBaseView {
  Q_OBJECT
  QML_ANONYMOUS
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(BaseSnapScrollView, snapScrollView)
  TEMPLATE_FIELD(LabelButton, scheduleTab)
  TEMPLATE_FIELD(LabelButton, tagTab)
  TEMPLATE_FIELD(TagSwitchList, tags)

 public:
  void Initialized() override;
};

struct ReminderListDialogAddendum : IAddendum {
  std::vector<std::shared_ptr<RemindTagData>> tags;
};

class ReminderListDialogView : public ReminderTabsView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, scheduleLabel)
  TEMPLATE_FIELD(QQuickItem, scheduleListParent)
  TEMPLATE_ROW(ScheduleOptionView, baseScheduleView)
  TEMPLATE_FIELD(QQuickItem, scheduleNoText)
};

// The reminders that are switched on. Each change stores them and schedules them anew.
struct ReminderListDialogModel {
  // Moves the reminder to the end of the list, or takes it out.
  void Store(const std::shared_ptr<ScheduleData>& schedule, bool isOn);
  bool IsOn(const std::shared_ptr<ScheduleData>& schedule) const {
    return std::ranges::count(scheduleList, schedule) > 0;
  }

  Schedules scheduleList;
};

// The reminders that the device has stored, and the tags that the user is reminded of.
class ReminderListDialogPresneter : public DialogBasePresenter<ReminderListDialogView, ReminderListDialogAddendum> {
 public:
  static Task<ReminderListDialogAddendum> FetchReminderData();

  Task<> Initialized() override;

 private:
  using Schedule = std::shared_ptr<ScheduleData>;

  void SetScheduleItem(const Ref<ScheduleOptionView>& row, const Schedule& schedule);
  Task<> OnClickedScheduleChangeActive(Ref<ScheduleOptionView> row, Schedule schedule, bool isOn);
  Task<> OnChangeScheduleData(Ref<ScheduleOptionView> row, Schedule schedule, ScheduleData edited);

  ReminderListDialogModel model_;
};

// Opens the list from a dialog that stays open beneath it.
Task<> OpenReminderListOver(Ref<DialogBaseView> opener);

}  // namespace korvel::notices
