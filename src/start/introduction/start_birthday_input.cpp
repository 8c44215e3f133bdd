/*
 * Asks for a birthday and posts it. The view keeps the date from the native picker in date_, shows
 * it in three labels and enables the send button; the presenter reads it through getInputData,
 * checks it and moves on. Skipping moves on without a request.
 */
#include "start/introduction/start_birthday_input.h"

#include "api/api_request_manager.h"
#include "api/bodies/users.h"
#include "app/main_scene_presenter.h"
#include "framework/device/log_utility.h"
#include "framework/dialogs/messages.h"
#include "platform/device/native_dialogs.h"
#include "platform/device/wall_clock.h"
#include "platform/text/text_table.h"

namespace korvel::start {

void StartBirthdayInputView::Initialized() {
  // SetDate is the only place that enables the button again.
  sendButton->interactable = false;
  RegisterClickListener(sendButton, OnSendButrton);
  RegisterClickListener(skipButton, OnSkipButton);
  RegisterClickListener(buttonBirthdayRoot, this, &StartBirthdayInputView::ShowNativePickerAndroid);
}

Task<> StartBirthdayInputView::ShowNativePickerAndroid() {
  const DateTime initial = date_.value_or(WallClock::Now().Date());
  // Set before the picker opens, so cancelling keeps this date, today's on the first tap, and it
  // can be sent.
  SetDate(initial);
  const auto picked = co_await NativeDialog::PickDate(initial);
  if (!picked) co_return;
  LogUtility::Print(
      this, "ShowNativePickerAndroid()",
      QString("picked year/month/day: %1/%2/%3").arg(picked->Year()).arg(picked->Month()).arg(picked->Day()));
  SetDate(*picked);
}

void StartBirthdayInputView::SetDate(DateTime date) {
  date_ = date;
  textNativeValueYear->SetText(ToText(date.Year()));
  textNativeValueMonth->SetText(ToText(date.Month()));
  textNativeValueDay->SetText(ToText(date.Day()));
  sendButton->interactable = true;
}

Task<> StartBirthdayInputPresenter::Initialized() {
  view->OnSendButrton.Subscribe(this, &StartBirthdayInputPresenter::Send);
  view->OnSkipButton.Subscribe(this, [] { Main().NextTutorialPresenter(); });
  co_return;
}

// A missing or future date only opens a message and leaves the screen as it is. Today's date
// passes, since it is not later than the current time.
Task<> StartBirthdayInputPresenter::Send() {
  const auto date = view->getInputData();
  LogUtility::Log("Birthday : " + (date ? date->ToString("yyyy/MM/dd") : QString()));
  if (!date) {
    OpenMessageDialog(
        {.title = GetText("StartBirthdayInputFailedTitle"), .content = GetText("StartBirthdayInputFailedMessage")});
  } else if (*date > WallClock::Now()) {
    OpenMessageDialog(
        {.title = GetText("StartBirthdayInputFutureTitle"), .content = GetText("StartBirthdayInputFutureMessage")});
  } else {
    // The server gets eight digits without separators: 5 March 1990 is sent as 19900305.
    co_await Api().Request(ApiPaths::UsersRegisterBirthDay, UsersRegisterBirthDayFormData{date->ToString("yyyyMMdd")});
    Main().NextTutorialPresenter();
  }
}

}  // namespace korvel::start
