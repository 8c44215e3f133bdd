/*
 * Runs the comic browser's dialogs for choosing how to read a chapter, for listing, writing and
 * reporting comments, and for naming the user. The static functions load a dialog and hand it its
 * data, and the click handlers then call the service and tell the user how it went. Reading leaves
 * the dialogs for the page loader, which opens the viewer. Posting a comment needs a user name, so
 * the editor goes through the name dialog first when it has none.
 */
#include "books/viewerservice/comic_browser_dialogs.h"

#include "api/api_request_manager.h"
#include "api/bodies/users.h"
#include "app/main_scene_model.h"
#include "books/viewerservice/book_tab_page_loader.h"
#include "books/viewerservice/comic_browser_rows.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/messages.h"
#include "framework/shared/refusal.h"
#include "framework/shared/rows.h"
#include "platform/text/format.h"

namespace korvel::books::viewerservice {

UserModel CurrentUser() { return AppModel().ShownUser(); }

// The service's "points" are the free coins.
Task<> BookReadDialog::Show(Chapter chapter) {
  const UserModel user = CurrentUser();
  const auto dialog = co_await DialogManager::Load<BookReadDialog>();
  // The balances are those from before the dialog was loaded; the buttons do not follow a later
  // change.
  dialog->SetChapter(chapter, user.free_coin, user.paid_coin);
  co_await dialog->Open();
}

void BookReadDialog::Initialized() {
  const std::pair<Ref<Button>, QString> viewTypes[] = {
      {readButton, ""}, {ticketButton, "ticket"}, {pointButton, "event"}, {coinButton, "paid"}};
  // The listeners look up `chapterId_` at the click, so they can be registered before `SetChapter`
  // has filled it.
  for (const auto& [button, viewType] : viewTypes) RegisterClickListener(button, this, &BookReadDialog::Read, viewType);
  RegisterClickListener(commentButton, [this] { CommentListDialog::Show(chapterId_); });
  CloseOnClick(commentButton);
  CloseOnClick(shopButton);
}

void BookReadDialog::SetChapter(const Chapter& chapter, int pointBalance, int coinBalance) {
  chapterId_ = chapter.id;
  Utils::DownloadImage(chapter.thumbnail_url, image);
  number->SetText(chapter.name);
  title->SetText(chapter.sub_title);
  pointButton->label->SetText(ToText(chapter.korvel_point));
  coinButton->label->SetText(ToText(chapter.korvel_coin));

  const bool isFree = chapter.point_consumption == "none";
  const bool takesTicket = chapter.point_consumption == "ticket";
  // Any text but the two above counts as paid.
  const bool isPaid = !isFree && !takesTicket;
  const bool hasPoints = pointBalance >= chapter.korvel_point;
  const bool hasCoins = coinBalance >= chapter.korvel_coin;
  // With prices of 30 points and 50 coins, balances of 40 and 20 show the point button alone,
  // while 10 and 20 show the shop button and the shortage text. A balance equal to the price is
  // enough. One currency has to cover the whole price, as the two are not added up.
  const bool isShort = isPaid && !hasPoints && !hasCoins;
  readButton->setVisible(isFree);
  ticketButton->setVisible(takesTicket);
  pointButton->setVisible(isPaid && hasPoints);
  coinButton->setVisible(isPaid && hasCoins);
  shopButton->setVisible(isShort);
  pointShortageText->setVisible(isShort);
}

void BookReadDialog::Read(const QString& viewType) {
  // Both values become parameters of the viewer's page record, from which the viewer takes them
  // when it starts.
  BookTabPageLoader::Instance->LoadMangaViewerScene(chapterId_, viewType);
  Close();
}

Task<QString> EditUserNameDialog::Show() {
  const auto dialog = co_await DialogManager::Load<EditUserNameDialog>();
  co_await dialog->Open();
  co_return dialog->userName_;
}

void EditUserNameDialog::Initialized() {
  // Submitting stays off until a change leaves some text in the field.
  submitButton->interactable = false;
  inputField->OnValueChanged.Subscribe(this,
                                       [this](const QString& name) { submitButton->interactable = !name.isEmpty(); });
  RegisterClickListener(submitButton, this, &EditUserNameDialog::Submit);
}

Task<> EditUserNameDialog::Submit() {
  // Lives until the coroutine ends, and so spans both requests and the close.
  const auto turn = submitting_.Enter();
  const QString name = inputField->Text();
  // A refused word closes the dialog too, with `userName_` still empty. The comment editor then
  // has no name, and asks again at its next submit.
  if ((co_await BookApiClient::Instance().GetApiNgWordCheck(name)).is_ng_word) {
    ShowError("使用できない名前です", "別の名前で登録してください");
  } else {
    co_await Accepted(Api().Request(ApiPaths::UsersChangeName, UsersChangeNameFormData{.Name = name}));
    // Set only after both awaits have come through. An error thrown at either one skips this line
    // and the close, so the dialog stays open without a result.
    userName_ = name;
  }
  Close();
}

void QZ_CommentView::SetComment(const Comment& shown) {
  userName->SetText(shown.user_name);
  comment->SetText(shown.body);
  date->SetText(shown.date);
  goodCount->SetText(ToText(shown.like_count));
  isLiked = shown.is_liked;
  // Both listeners carry the comment's id with them, so the row needs no field for it.
  RegisterClickListener(good, this, &QZ_CommentView::OnGoodClicked, shown.id);
  RegisterClickListener(report, [id = shown.id] { CommentReportDialog::Show(id); });
}

Task<> QZ_CommentView::OnGoodClicked(int commentId) {
  if (isLiked) co_return;
  // Set ahead of the request, so that a second click during the wait returns at the check above. A
  // failure takes it back, which lets the user try again.
  isLiked = true;
  if (!co_await Succeeds(BookApiClient::Instance().PostCommentLike(commentId))) isLiked = false;
}

Task<> CommentListDialog::Show(int chapterId) {
  const auto dialog = co_await DialogManager::Load<CommentListDialog>();
  // Registered ahead of the fetch, so that a comment can be written while the list is still
  // loading or after it has failed. The user's name is looked up at the click, not when the list
  // opens.
  RegisterClickListener(dialog->postButton, [chapterId] { CommentEditDialog::Show(chapterId, CurrentUser().name); });
  co_await Succeeds(dialog->Fetch(chapterId));
}

Task<> CommentListDialog::Fetch(int chapterId) {
  const InlineResponse2005 reply = co_await BookApiClient::Instance().GetComment(chapterId);
  const auto bind = [](const Ref<QZ_CommentView>& row, const Comment& comment) { row->SetComment(comment); };
  FillRows(content, rowTemplate, reply.comments, bind, emptyMessage);
}

Task<> CommentEditDialog::Show(int chapterId, QString userName) {
  const auto dialog = co_await DialogManager::Load<CommentEditDialog>();
  dialog->SetChapterId(chapterId);
  dialog->SetUserName(userName);
}

void CommentEditDialog::Initialized() {
  // Shows "0/140" before anything has been typed.
  Count({});
  inputField->OnValueChanged.Subscribe(this, &CommentEditDialog::Count);
  RegisterClickListener(submitButton, this, &CommentEditDialog::Submit);
}

void CommentEditDialog::Count(const QString& text) const {
  charCount->SetText(Format("{0}/{1}", text.size(), MAX));
  // Text that is too long is marked and not cut: 140 units pass, 141 show "141/140" and are turned
  // down by `Submit`. A character outside the basic plane, as many emoji are, counts as two.
  inputField->invalid = text.size() > MAX;
}

Task<> CommentEditDialog::Submit() {
  const auto turn = submitting_.Enter();
  const QString text = inputField->Text();
  // The name is settled before the text is looked at. This branch sends nothing and leaves the
  // text in the field; when the name dialog gives back an empty name, the next submit lands here
  // again.
  if (userName_.isEmpty()) {
    // The user submits again under the new name.
    SetUserName(co_await EditUserNameDialog::Show());
  } else if (text.isEmpty()) {
    ShowMessage("コメントを入力してください", {});
  } else if (text.size() > MAX) {
    ShowMessage("文字数が上限をこえています", {});
  } else if (co_await Succeeds(SendComment(text))) {
    Close();
  } else {
    ShowMessage("コメントの投稿に失敗しました", {});
  }
}

Task<> CommentEditDialog::SendComment(QString text) {
  co_await BookApiClient::Instance().PostComment(text, chapterId_, userName_);
  // Reached only when the post went through. A failure throws at the await above, so the text
  // stays in the field for another try.
  inputField->SetText({});
  ShowMessage("コメントを投稿しました", {});
}

Task<> CommentReportDialog::Show(int commentId) {
  const auto dialog = co_await DialogManager::Load<CommentReportDialog>();
  // The same click starts the report and closes the dialog, which is why `Report` is static and
  // gets the id by value.
  RegisterClickListener(dialog->reportButton, [commentId] { Report(commentId); });
  dialog->CloseOnClick(dialog->reportButton);
}

Task<> CommentReportDialog::Report(int commentId) {
  co_await BookApiClient::Instance().DeleteComment(commentId);
  // The thanks appear only after the request has succeeded, since a failure throws before this
  // line.
  ShowMessage("運営への通報を完了しました。", "引き続きコルヴェルユポアプリをお楽しみください。");
}

}  // namespace korvel::books::viewerservice
