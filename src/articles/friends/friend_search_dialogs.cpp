/*
 * Runs the search for a user by public id. The view keeps the search button disabled while the
 * entered text is empty; the presenter sends that text, uses the id in the answer to fetch the
 * user's comments, and opens the activity page with them. The user's own id and a search without a
 * match end in a message instead. A second, smaller dialog records on opening that friends have
 * been explained.
 */
#include "articles/friends/friend_search_dialogs.h"

#include "api/api_request_manager.h"
#include "api/bodies/friends.h"
#include "api/settings_store.h"
#include "app/main_scene_model.h"
#include "articles/activity/activity_presenter.h"
#include "framework/services/url_texture_cache_service.h"
#include "platform/device/system_services.h"
#include "platform/text/text_table.h"

namespace korvel::articles {
namespace {

QString OwnPseudonym() { return AppModel().ShownUser().pseudonym; }

void OnClickedCopyUserId() {
  Clipboard::SetText(OwnPseudonym());
  OpenMessageDialog({.content = GetText("CopyUserIDMessage", OwnPseudonym())});
}

Task<> ShowResult(const char* key) { return OpenMessageDialog({.content = GetText(key)}); }

}  // namespace

void FriendSearchDialogView::Initialized() {
  // The subscription below fires only when editing ends, so this first check with an empty text is
  // what makes the button start out disabled.
  CheckInputWords({});
  inputField->OnEndEdit.Subscribe(this, &FriendSearchDialogView::CheckInputWords);
}

void FriendSearchDialogView::SetData(const QString& ownId) const {
  userId->SetText(GetText("FriendSearch-UserId-Format", ownId));
}

Task<> FriendSearchDialogPresenter::Initialized() {
  view->SetData(OwnPseudonym());
  RegisterClickListener(view->copyUserIdButton, OnClickedCopyUserId);
  RegisterClickListener(view->executeButton, this, &FriendSearchDialogPresenter::OnClickedSearchExecute);
  co_return;
}

Task<> FriendSearchDialogPresenter::OnClickedSearchExecute() {
  const FriendsSearchFormData form{.Name = view->inputField->Text()};
  // The user's own id is caught here, before a request is spent on it.
  if (form.Name == OwnPseudonym()) co_return co_await ShowResult("FriendSearch-ResultText-Error-YourId");
  // A refused search finds nobody, and says so.
  const auto answer = co_await Within(view, Api().Request<FriendsSearchRequestData>(ApiPaths::FriendsSearch, form));
  if (answer.result.display_id.isEmpty()) co_return co_await ShowResult("FriendSearch-ResultText-Error-NotFound");
  const auto found = co_await Within(view, UserCommentsPresenter::FetchUserCommentsData(answer.result.display_id));
  // The fetch can come back with nothing, so the mark is set only on data that exists; Open is
  // called in both cases.
  if (found) found->isOpenBySearchId = true;
  UserCommentsPresenter::Open(found);
}

void FriendWalkThroughPopupView::SetImage(const QString& path) const { ShowServerPicture(image, path); }

Task<> FriendWalkThroughPopupPresenter::Initialized() {
  SettingsStore::SetFirstDescription(true, FirstDescriptionTypes::Friend);
  co_return;
}

}  // namespace korvel::articles
