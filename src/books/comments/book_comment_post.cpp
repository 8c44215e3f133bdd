/*
 * Runs the dialog that writes a comment on a chapter, and the nickname dialog that can lead to it.
 * The draft is read from AppModel on opening and stored there by the back button, keyed by
 * chapter. A post passes the word check, takes the name from a fresh profile and is sent. The
 * chapter's comments are then fetched again and handed to the list that opened the dialog.
 */
#include "books/comments/book_comment_post.h"

#include "api/api_request_manager.h"
#include "api/bodies/users.h"
#include "api/records/users.h"
#include "app/main_scene_model.h"
#include "books/comments/book_comment_list.h"
#include "books/shared/book_calls.h"
#include "framework/device/safe_area_utility.h"
#include "framework/shared/refusal.h"
#include "platform/text/format.h"

namespace korvel::books {

void BookCommentPostDialogView::Initialized() {
  // Closing all dialogs would pass the draft by.
  footer->SetActiveCloseButton(false);
  footer->ForeverIgnoreActiveCloseButton();
  if (const auto& user = AppModel().User) textUserName->SetText(user->name.isEmpty() ? user->pseudonym : user->name);
  commentContent->OnValueChanged.Subscribe(this, [this](const QString&) { CheckCharacterCount(); });
  CheckCharacterCount();
  EachFrame([this] { keyboardHeight = KeyboardUtility::GetKeyboardHeight(); });
}

void BookCommentPostDialogView::DisplayExtraInfo(const QString& content) const {
  infoBody->SetText(content);
  extraInfoHolder->setVisible(!content.isEmpty());
}

// The count is QString's length in UTF-16 units, so an emoji outside the basic plane counts as
// two: with a limit of 140, 139 letters and one such emoji make 141 and disable the post button.
void BookCommentPostDialogView::CheckCharacterCount() const {
  const qsizetype count = commentContent->Text().size();
  characterCount->SetText(Format("{0}/{1}", count, maxCharacters));
  commentContent->invalid = count > maxCharacters;
  postButton->interactable = count >= 1 && count <= maxCharacters;
}

Task<> BookCommentPostDialogPresenter::Initialized() {
  view->commentContent->SetText(AppModel().GetSavedComment(addendum->chapter_ID));
  view->commentContent->Focus();
  view->DisplayExtraInfo(addendum->title.name);
  view->footer->OnClickBackButton(this, &BookCommentPostDialogPresenter::SaveCommentAndClose);
  RegisterClickListener(view->postButton, this, &BookCommentPostDialogPresenter::OnPostComment);
  co_return;
}

void BookCommentPostDialogPresenter::SaveCommentAndClose() const {
  view->commentContent->EndEditing();
  AppModel().SetNewSaveComment(addendum->chapter_ID, view->commentContent->Text());
  view->Close();
}

Task<> BookCommentPostDialogPresenter::OnPostComment() {
  // The turn is a local of the coroutine, so it is held through the refresh in OnFinishPosting as
  // well.
  const auto turn = posting_.Enter();
  const QString text = view->commentContent->Text();
  if (!co_await PassesWordCheck(text)) co_return;
  const auto profile = co_await Accepted(Api().Request<UsersGetUserInfoRequestData>(ApiPaths::UsersGetUserInfo));
  const BookReply reply = co_await BookApi().Send(
      BookApiPaths::Comment, TransrateType::Post,
      {{"body", text}, {"chapter_id", ToText(addendum->chapter_ID)}, {"user_name", profile.result.user->name}}, {});
  // Returning here leaves the dialog open with its text, so the user can try again. A reply
  // without JSON counts as posted, while one with JSON must also carry an accepted status.
  if (reply.failed) co_return;
  if (reply.json) RequireAccepted(ResultStatusOf(FromJson<CommonErrorRequestData>(*reply.json)));
  co_await OnFinishPosting();
}

Task<> BookCommentPostDialogPresenter::OnFinishPosting() {
  // By now the comment is on the server. The guard closes the dialog even if the refresh throws,
  // so the same text is not left ready for a second post.
  const ScopeGuard close([this] { view->Close(); });
  const auto comments = co_await FetchComments(addendum->chapter_ID);
  // The list is held weakly and may be gone by the time the comments arrive.
  if (const auto list = addendum->bcPresenter.lock()) list->UpdateData(comments);
}

Task<> BookChooseUsernameDialogPresenter::Initialized() {
  RegisterClickListener(view->submitButton, this, &BookChooseUsernameDialogPresenter::CheckUsername);
  co_return;
}

Task<> BookChooseUsernameDialogPresenter::CheckUsername() {
  const auto turn = checking_.Enter();
  const QString name = view->usernameInputField->Text();
  if (name.isEmpty() || !co_await PassesWordCheck(name)) co_return;
  co_await Accepted(Api().Request(ApiPaths::UsersChangeName, UsersChangeNameFormData{.Name = name}));
  // The local name changes after the server has accepted it, and before the post dialog opens,
  // because that dialog shows the name from AppModel.
  if (AppModel().User) AppModel().User->name = name;
  view->Close();
  DialogManager::ChangeScreen<BookCommentPostDialogPresenter>(addendum);
}

}  // namespace korvel::books
