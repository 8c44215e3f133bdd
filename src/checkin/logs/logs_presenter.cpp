#include "checkin/logs/logs_presenter.h"

#include "api/api_request_manager.h"
#include "api/bodies/check_ins.h"
#include "checkin/pieces/close_to_top.h"
#include "checkin/spot/detail_popup_presenter.h"
#include "contracts/checkin.h"

namespace korvel::checkin {

using LogsPresenter = SouvenirCheckInLogsDialogPresenter;

Task<SouvenirCheckInLogsAddendum> LogsPresenter::FetchDataAsync(int page) {
  const auto answer = co_await Accepted(Api().Request<SouvenirCheckInLogsRequestData>(
      ApiPaths::SouvenirsGetLogs, SouvenirCheckInLogsFormData{.Page = page}));
  co_return SouvenirCheckInLogsAddendum{.result = answer.result};
}

Task<> LogsPresenter::Initialized() {
  ShowFirstPage(addendum->result);
  view->list->OnReachedThresholdEvent.Subscribe(this, &LogsPresenter::FetchNextPageDataAsync);
  view->list->OnClickedLogItemEvent.Subscribe(this, &LogsPresenter::OpenDetailDialog);
  view->footer->OnClickBackButton(this, &LogsPresenter::OnClickBackButton);
  WireCloseToTop(view, addendum->topTransform);
  view->helpButton->Initialized(HelpType::MyPageHelp);
  co_return;
}

void LogsPresenter::ShowFirstPage(const SouvenirCheckInLogsResultData& result) {
  model_ = std::make_shared<SouvenirCheckInLogsModel>();
  model_->SetModelData(result);
  pager_.Reset();
  view->list->SetModel(model_);
  view->SetUpView(*model_);
}

Task<LogsPresenter::Fetched> LogsPresenter::FetchPage() {
  const auto next = co_await FetchDataAsync(model_->CurrentPage() + 1);
  if (next.result.max != model_->maxPage) {
    const auto first = co_await FetchDataAsync(0);
    co_return Fetched{.result = first.result, .startsOver = true};
  }
  if (model_->fetchedPages.contains(next.result.page)) {
    // Only its totals are new. Asking again at once would ask for the same page on every frame.
    model_->SetModelData(next.result);
    view->SetUpView(*model_);
    throw HandledError("the log's next page is one that it holds already");
  }
  co_return Fetched{next.result};
}

Task<> LogsPresenter::FetchNextPageDataAsync() {
  if (model_->IsReachedLastPage()) co_return;
  const Fetched fetched = co_await pager_.Next(view->list->scrollRect, [this](int) { return FetchPage(); });
  if (fetched.startsOver) co_return ShowFirstPage(fetched.result);
  model_->SetModelData(fetched.result);
  view->SetUpView(*model_);
}

void LogsPresenter::OpenDetailDialog(int checkinId) const {
  SouvenirDetailPopupDialogPresenter::FetchAndOpen(checkinId,
                                                   {.lockCheckInByLog = true, .topTransform = addendum->topTransform});
}

Task<> LogsPresenter::OnClickBackButton() {
  const ScopeGuard close([this] { view->Close(); });
  co_await Invoke(addendum->onBackAction);
}

Task<> OpenSouvenirCheckInLogsDialog(AsyncAction onBackAction, Ref<Item> topTransform) {
  SouvenirCheckInLogsAddendum addendum = co_await LogsPresenter::FetchDataAsync(0);
  addendum.onBackAction = std::move(onBackAction);
  addendum.topTransform = topTransform;
  co_await DialogManager::ChangeScreen<LogsPresenter>(std::move(addendum));
}

}  // namespace korvel::checkin
