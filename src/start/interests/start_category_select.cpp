/*
 * Lets the user pick interests and sends them to the server. The tags are fetched into the
 * addendum, from which the view builds one button each. Every tap raises an event that makes the
 * view recount its picks and swap the send and skip buttons. Either of these leads to Send, which
 * on success turns notices on and moves to the next step.
 */
#include "start/interests/start_category_select.h"

#include "api/api_request_manager.h"
#include "api/assets_load_manager.h"
#include "api/bodies/accounts.h"
#include "api/bodies/users.h"
#include "api/settings_store.h"
#include "app/main_scene_presenter.h"
#include "framework/shared/rows.h"
#include "platform/text/format.h"

namespace korvel::start {

void CategoryButton::Show(const RecommendTagData& tag) {
  id_ = tag.id;
  buttonText->SetText(tag.word);
  SetButtonImage(tag.id);
  RegisterClickListener(button, [this] { SetIsClicked(!isClicked); });
}

// Show does not await this, so the button has its text and reacts to taps while the picture loads.
// Id 7 asks for a file ending in favorite7.png.
Task<> CategoryButton::SetButtonImage(int id) {
  const QString address = Format("RecommendThumbnail/011-01_favorite{0}.png", id);
  const QImage picture = co_await AssetsLoadManager::LoadAssets(address, buttonImage->Image());
  buttonImage->SetImage(picture);
}

void CategoryButton::SetIsClicked(bool picked) {
  // The flag must change before the event is raised, because the listener counts the picks from
  // it.
  isClicked = picked;
  OnClickEvent.Raise();
}

void StartCategorySelectView::Initialized() {
  RegisterClickListener(sendButton, OnExecButton);
  RegisterClickListener(skipButton, OnExecButton);
  // Sets the two buttons before any tap: with no picks and a minimum of 1, skip is shown.
  OnClickCategoryButton();
}

void StartCategorySelectView::SetData(const StartCategorySelectAddendum& addendum) {
  const auto bind = [this](const Ref<CategoryButton>& button, const auto& tag) {
    button->Show(*tag);
    button->OnClickEvent.Subscribe(this, &StartCategorySelectView::OnClickCategoryButton);
  };
  catButtons_ = FillRows(grid, originCategoryButton, addendum.resultData.tags, bind, emptyState);
}

std::vector<int> StartCategorySelectView::Ids() const {
  std::vector<int> ids;
  for (const auto& button : catButtons_) {
    // Two buttons may carry the same tag: picked ids 3, 5, 3 give 3, 5. Such a pair also counts
    // once towards enabledSendingCount.
    if (button->isClicked && std::ranges::count(ids, button->Id()) == 0) ids.push_back(button->Id());
  }
  return ids;
}

void StartCategorySelectView::OnClickCategoryButton() {
  const bool hasEnough = std::ssize(Ids()) >= enabledSendingCount;
  sendButton->setVisible(hasEnough);
  skipButton->setVisible(!hasEnough);
}

Task<StartCategorySelectAddendum> StartCategorySelectPresenter::FetchStartRecommendData() {
  const auto answer = co_await Api().Request<UsersGetRecommendTagsRequestData>(ApiPaths::TutorialsGetRecommendTags);
  co_return {.resultData = answer.result};
}

Task<> StartCategorySelectPresenter::Initialized() {
  view->SetData(*addendum);
  view->OnExecButton.Subscribe(this, &StartCategorySelectPresenter::Send);
  co_return;
}

Task<> StartCategorySelectPresenter::Send() {
  // Skipping posts the picks as well: with a minimum of 2, a single pick is still sent.
  const auto answer =
      co_await Api().Request(ApiPaths::TutorialsRecommend, TutorialsRecommendFormData{.Ids = view->Ids()});
  // A refusal says nothing; the screen stays for another tap.
  if (answer.result_status != 0) co_return;
  SettingsStore::SetNoticesOption(true, RecommendCategories::Base);
  SettingsStore::SetNoticesOption(true, RecommendCategories::Recommend);
  co_await Api().Request(ApiPaths::UsersSetPushState, UsersSetPushStateFormData{.State = true});
  Main().NextTutorialPresenter();
}

}  // namespace korvel::start
