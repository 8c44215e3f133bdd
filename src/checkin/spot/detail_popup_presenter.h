#pragma once

#include "checkin/spot/detail_popup_view.h"
#include "framework/dialogs/dialog_base_presenter.h"

namespace korvel::checkin {

// One spot and its souvenir, on two tabs: the main place to check in.
class SouvenirDetailPopupDialogPresenter
    : public DialogBasePresenter<SouvenirDetailPopupDialogView, SouvenirDetailPopupDialogAddendum> {
 public:
  // None when the server has no such spot.
  static Task<std::optional<Addendum>> FetchDataAsync(int checkinId);
  // Fetches a spot into `options` and opens it; nothing opens when there is no such spot.
  static Task<> FetchAndOpen(int checkinId, Addendum options = {});

  Task<> Initialized() override;

 private:
  void SetBackKey() override { view->PushBackKey(view->closeButton); }

  const SouvenirAreaDetail& Data() const { return *addendum->dialogData; }
  // By the server's clock, and once a day in each of the spot's circles.
  bool TodaysCheckInExecutable() const;
  void SendViewLog() const;

  void OnClickCheckInButton();
  Task<> ExecuteCheckIn();
  void CloseAfterCheckIn();
  Task<> ReopenAfterCheckIn();
  Task<> OnClickOpenMapButton();
  void OnClickShareButton() const;
  Task<> OnClickPresentButton();

  // As it was when the dialog opened.
  bool isCheckInEnabled_ = false;
};

}  // namespace korvel::checkin
