/*
 * Shows the comments of a book's chapter, sends likes and reports, and leads on to writing a
 * comment. The view makes a row for each comment and raises `OnLike` and `OnReport` with its id;
 * the presenter subscribes to both before it fills the list. After a like it fetches the comments
 * again and refreshes the matching row in place. Reporting has a dialog of its own, followed by a
 * confirmation.
 */
#include "books/comments/book_comment_list.h"

#include "api/api_request_manager.h"
#include "api/records/users.h"
#include "books/comments/book_comment_post.h"
#include "books/shared/book_calls.h"
#include "contracts/start.h"
#include "framework/shared/refusal.h"
#include "framework/shared/rows.h"
#include "platform/text/text_table.h"

namespace korvel::books {

// "a-b-c-d" becomes "a/b/c"; a text with fewer than three parts, such as "a-b", is returned
// unchanged.
QString CommentDateText(const QString& date) {
  const QStringList parts = date.split('-');
  return parts.size() < 3 ? date : parts.first(3).join('/');
}

Task<> OpenBookComment(BookCommentAddendum addendum) {
  return DialogManager::ChangeScreen<BookCommentPresenter>(std::move(addendum));
}

void BookCommentItemSetupView::Initialize(const All_Comments& comment) {
  myComment = comment;
  usernameText->SetText(comment.user_name.isEmpty() ? ToText(comment.id) : comment.user_name);
  commentBodyText->SetText(comment.body);
  dateText->SetText(CommentDateText(comment.date));
  likeCountText->SetText(ToText(comment.like_count));
  // The book server has no replies.
  replyCountText->SetText("0");
  // Set without notice because `UpdateComment` runs this again on a live row: a notice would raise
  // `OnLike`, send another like and refresh the row once more.
  likeToggle->SetIsOnWithoutNotify(comment.is_liked);
}

void BookCommentView::Initialized() {
  footer->backButtonLabel = GetText("BookCommentReturnButton");
  footer->SetCloseButtonText(GetText("BookCommentCloseButton"));
  footer->OnClickCloseButton([this] { CloseAll(); });
}

void BookCommentView::UpdateComments(const std::vector<All_Comments>& list) {
  // An empty list changes nothing; rows already shown stay.
  if (list.empty()) return;
  const auto bind = [this](const Ref<BookCommentItemSetupView>& row, const All_Comments& comment) {
    row->Initialize(comment);
    // The id is copied, since `comment` only refers to an entry of the list and the tap comes
    // later. Subscribing here and not in `Initialize` keeps a refreshed row from raising its like
    // twice.
    row->likeToggle->OnValueChanged.Subscribe(this, [this, id = comment.id](bool isOn) { OnLike.Raise(id, isOn); });
    RegisterClickListener(row->reportButton, OnReport, comment.id);
  };
  comments_ = FillRows(contentParent, commentContent, list, bind, noCommentScreen);
}

void BookCommentView::UpdateComment(const All_Comments& comment) const {
  for (const auto& row : comments_) {
    if (row->myComment.id == comment.id) row->Initialize(comment);
  }
}

Task<> BookCommentPresenter::Initialized() {
  view->OnLike.Subscribe(this, &BookCommentPresenter::OnLikeClick);
  view->OnReport.Subscribe(this, &BookCommentPresenter::OpenReportDialog);
  for (const auto& button : {view->writePost, view->writeFirstPost}) {
    RegisterClickListener(button, this, &BookCommentPresenter::OpenNicknameConfirmDialog);
  }
  UpdateData(addendum->result);
  co_return;
}

void BookCommentPresenter::UpdateData(const std::shared_ptr<BookCommentRequestData>& answer) const {
  // The answer may be null, and the view may be gone when the posting dialog calls through the
  // presenter that it holds.
  if (answer && view) view->UpdateComments(answer->comments);
}

Task<> BookCommentPresenter::OnLikeClick(int id, bool isLiked) {
  // Turns are kept per comment id, so likes of different comments do not disturb each other.
  const Owner turn = likes_[id].Begin();
  co_await Within(turn, SendCommentLike(isLiked, id));
  const auto refreshed = co_await Within(turn, FetchComments(addendum->chapter_ID));
  if (!refreshed) co_return;
  // The count shown is the server's own, not one reckoned here. If the comment is no longer in the
  // fetched list, its row stays as it was.
  const auto comment = std::ranges::find(refreshed->comments, id, &All_Comments::id);
  if (comment != refreshed->comments.end()) view->UpdateComment(*comment);
}

void BookCommentPresenter::OpenReportDialog(int id) const {
  DialogManager::ChangeScreen<BookCommentReportPresenter>({.comment_ID = id});
}

Task<> BookCommentPresenter::OpenNicknameConfirmDialog() {
  const auto profile =
      co_await Within(view, Accepted(Api().Request<UsersGetUserInfoRequestData>(ApiPaths::UsersGetUserInfo)));
  // Without a name, the name dialog opens in place of the posting dialog.
  if (profile.result.user->name.isEmpty()) {
    start::OpenUserNameEditDialog({.isBookScreen = true});
  } else {
    OpenPostDialog();
  }
}

void BookCommentPresenter::OpenPostDialog() {
  // A copy, so that the presenter's own addendum does not come to hold the presenter itself.
  BookCommentAddendum post = *addendum;
  post.bcPresenter = Shared(this);
  DialogManager::ChangeScreen<BookCommentPostDialogPresenter>(std::move(post));
}

Task<> BookCommentReportPresenter::Initialized() {
  RegisterClickListener(view->reportButton, this, &BookCommentReportPresenter::OnConfirmButton);
  co_return;
}

// The server takes a DELETE of a comment as its report, and goes on listing it.
Task<> BookCommentReportPresenter::OnConfirmButton() {
  const auto turn = reporting_.Enter();
  co_await BookApi().Request<BookCommentRequestData>(BookApiPaths::Comment, TransrateType::Delete,
                                                     {{"comment_id", ToText(addendum->comment_ID)}});
  // The dialog stays open until the request is over, and closes before the confirmation is loaded.
  view->Close();
  DialogManager::Load<BookCommentReportConfirmDialogView>();
}

void BookCommentReportConfirmDialogView::Initialized() {
  CloseOnClick(backKeyButton);
  // The back key is tied to the same button, so both ways out close the dialog alike.
  PushBackKey(backKeyButton);
}

}  // namespace korvel::books
