/*
 * Fetches the guide's topics, opens a dialog with a button for each, and shows a topic's page when
 * its button is pressed. The list is fetched before the dialog opens and travels in the addendum.
 * After a page has been opened the list is fetched again, this time without the loading overlay,
 * to bring the new marks up to date.
 */
#include "mypage/beginner/beginner_dialog.h"

#include "api/api_request_manager.h"
#include "api/bodies/homes.h"
#include "contracts/mypage.h"
#include "contracts/notices.h"
#include "framework/services/loading/loading_service.h"
#include "framework/shared/refusal.h"

namespace korvel::mypage {

Task<> OpenBeginnerDialog() {
  auto addendum = co_await BeginnerDialogPresenter::FetchBeginnersAsync(true);
  co_await DialogManager::ChangeScreen<BeginnerDialogPresenter>(std::move(addendum));
}

void BeginnerButtonView::Initialized(const Beginners& beginner) {
  label->SetText(beginner.title);
  SetActiveNewMark(beginner.is_new);
  RegisterClickListener(button, OnClickButton, beginner.id);
}

void BeginnerDialogView::Initialized() {
  footer->SetActiveCloseButton(false);
  footer->ForeverIgnoreActiveCloseButton();
}

Ref<BeginnerButtonView> BeginnerDialogView::CreateButton(const Beginners& beginner) {
  const auto button = buttonTemplate.Instantiate(buttonList);
  button->Initialized(beginner);
  emptyNote->setVisible(false);
  return button;
}

Task<BeginnerDialogAddendum> BeginnerDialogPresenter::FetchBeginnersAsync(bool needLoadingAnimation) {
  // The guard lives in the coroutine, so the overlay stays for the whole request and goes away on
  // failure too.
  const ScopeGuard overlay = needLoadingAnimation ? ForceLoading() : ScopeGuard();
  const auto answer = co_await Accepted(Api().Request<BeginnersRequestData>(ApiPaths::HomesBeginners));
  co_return BeginnerDialogAddendum{.beginnersRequestData = answer};
}

Task<BeginnerDetailRequestData> BeginnerDialogPresenter::FetchBeginnerDetailAsync(int id) {
  const auto overlay = ForceLoading();
  co_return co_await Accepted(
      Api().Request<BeginnerDetailRequestData>(ApiPaths::HomesBeginnerDetail, BeginnerDetailFormData{.Id = id}));
}

Task<> BeginnerDialogPresenter::Initialized() {
  for (const Beginners& topic : addendum->beginnersRequestData.result.beginners) {
    // A repeated id gets no second button. It would replace the first in `buttons_`, and the first
    // would no longer have its mark refreshed.
    if (buttons_.contains(topic.id)) continue;
    const auto button = buttons_[topic.id] = view->CreateButton(topic);
    button->OnClickButton.Subscribe(this, &BeginnerDialogPresenter::ChangeBeginnerWebViewDialog);
  }
  co_return;
}

Task<> BeginnerDialogPresenter::ChangeBeginnerWebViewDialog(int id) {
  const auto detail = co_await Within(view, FetchBeginnerDetailAsync(id));
  // Not awaited, so the marks are refreshed without waiting for the page to be closed.
  notices::OpenAnnouncementDialog({.announcementData = {.body = detail.result.body, .css = detail.result.css}});
  co_await RefreshNewMarks();
}

Task<> BeginnerDialogPresenter::RefreshNewMarks() {
  const auto fresh = co_await FetchBeginnersAsync(false);
  for (const Beginners& topic : fresh.beginnersRequestData.result.beginners) {
    // The check keeps `[]` from inserting an empty entry for a topic that was added since the
    // dialog opened. A topic missing from the new list keeps its button and its mark.
    if (buttons_.contains(topic.id)) buttons_[topic.id]->SetActiveNewMark(topic.is_new);
  }
}

}  // namespace korvel::mypage
