#pragma once

#include "checkin/logs/logs_views.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/shared/pager.h"

namespace korvel::checkin {

struct SouvenirCheckInLogsAddendum : IAddendum {
  SouvenirCheckInLogsResultData result;
  // Awaited by the back button.
  AsyncAction onBackAction;
  Ref<Item> topTransform;
};

// The user's check-ins and presents, newest first.
class SouvenirCheckInLogsDialogPresenter
    : public DialogBasePresenter<SouvenirCheckInLogsDialogView, SouvenirCheckInLogsAddendum> {
 public:
  // Page 0 sends no number, which gives the first.
  static Task<SouvenirCheckInLogsAddendum> FetchDataAsync(int page);

  Task<> Initialized() override;

 private:
  struct Fetched {
    SouvenirCheckInLogsResultData result;
    bool startsOver = false;
  };

  void ShowFirstPage(const SouvenirCheckInLogsResultData& result);
  // The page after the highest one held, or the first again when the server now counts other pages, since the rows
  // have then shifted.
  Task<Fetched> FetchPage();
  Task<> FetchNextPageDataAsync();
  void OpenDetailDialog(int checkinId) const;
  Task<> OnClickBackButton();

  std::shared_ptr<SouvenirCheckInLogsModel> model_;
  Pager pager_;
};

}  // namespace korvel::checkin
