#pragma once

#include "framework/shared/one_at_a_time.h"
#include "notices/reminders/reminder_list_dialog.h"
#include "platform/ui/picture.h"

namespace korvel::notices {

class ReminderDialogView : public ReminderTabsView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, title)
  TEMPLATE_FIELD(Label, date)
  TEMPLATE_FIELD(Picture, articleThumbnail)
  TEMPLATE_FIELD(Label, scheduleTitleDescription)
  TEMPLATE_FIELD(ScheduleFields, fields)
  TEMPLATE_FIELD(DefaultButton, addScheduleButton)
  TEMPLATE_FIELD(DefaultButton, linkButton)

 public:
  // The fields start at the present moment, whose seconds no input changes.
  void Initialized() override;
  // Also proposes the title as the message.
  void SetArtilceInfo(const QString& articleTitle, const QString& thumbnailUrl, const QString& publishedDate);
  QString ScheduleMessage() const { return fields->scheduleMessageInputField->Text(); }
  DateTime GetInputDateTime() const { return fields->Moment(); }
};

// The stored reminders, and the number that the next one's notification shows.
class ReminderDialogModel {
 public:
  void Load() { scheduleList_ = LoadSettingedScheduleData(); }
  // Numbers the reminder, stores it beside the others and schedules them all.
  void Add(ScheduleData schedule);

 private:
  int SetNextNotificationNum();

  Schedules scheduleList_;
  int nextNotificationNum_ = 1;
};

// Sets a reminder on an article, and switches the reminders of its tags.
class ReminderDialogPresneter : public DialogBasePresenter<ReminderDialogView, ReminderDialogAddendum> {
 public:
  Task<> Initialized() override;

 private:
  Task<> OpenSettingsPopupDialog();
  Task<> SetScheduleReminder();
  Task<> OnClickBackButton();

  ReminderDialogModel model_;
  OneAtATime adding_;
};

struct ReminderResultPopupDialogAddendum : IAddendum {
  QString title;
  QString content;
  bool isDisplaySettingsButton = false;
  // Runs after the close button, but not when the pop-up closes because push was switched on.
  Action OnCloseButton;
};

class ReminderResultPopupDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, title)
  TEMPLATE_FIELD(Label, content)
  TEMPLATE_FIELD(DefaultButton, settingsButton)
  TEMPLATE_FIELD(LabelButton, closeButton)
};

// The reminders' small message. It can lead to the settings, where push is switched on.
class ReminderResultPopupDialogPresneter
    : public DialogBasePresenter<ReminderResultPopupDialogView, ReminderResultPopupDialogAddendum> {
 public:
  Task<> Initialized() override;

 private:
  void OnSettingsButton();
  void CheckDestoryDialog();
};

}  // namespace korvel::notices
