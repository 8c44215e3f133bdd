/*
 * Shows one page of a thread with the management as HTML, with buttons to turn pages and to write
 * a reply. The first page comes in the addendum; turning a page fetches another and replaces the
 * HTML. Writing a reply takes the web view down, and the reply dialog gets an action that loads
 * the thread again from page 1. Both fetches restore the last page if they fail, since a failed
 * request takes the web view with it.
 */
#include "notices/chat/management_chat_dialog.h"

#include "app/main_scene_model.h"
#include "framework/services/loading/loading_service.h"
#include "framework/shared/rows.h"
#include "notices/announcements/announcement_utility.h"
#include "notices/chat/management_reply_dialog.h"
#include "platform/text/text_table.h"

namespace korvel::notices {
namespace {

void SetUpPageButton(LabelButton& button, bool show, int page) {
  // The label is written even for a hidden button, so on page 1 the previous button holds a 0 that
  // is not seen.
  button.setVisible(show);
  button.label->SetText(Format("{0}{1}", page, GetText("AnnouncementManagementChatPage")));
}

}  // namespace

void ManagementChatCommentView::SetUpReply(const ThreadReply& reply, bool isLast) {
  authorLabel->SetText(reply.name);
  dateLabel->SetText(reply.created);
  commentBody->SetText(reply.body);
  isNewMark->setVisible(reply.is_new);
  bottomLine->setVisible(!isLast);
  // The account is checked first, as there may be none; then no reply counts as the user's own.
  // Ownership rests on the name alone.
  isOwn = AppModel().Account && reply.name == AppModel().Account->user->pseudonym;
}

void ManagementChatDialogView::SetUpHeader(const ManagementThread& thread) {
  header->setVisible(true);
  topDateLabel->SetText(thread.sent_admin_time);
  titleLabel->SetText(thread.title);
  authorNameLabel->SetText(thread.name);
  authorDateLabel->SetText(thread.created);
  mainMessageBody->SetText(thread.body);
}

void ManagementChatDialogView::SetUpReplies(const std::vector<ThreadReply>& replies) {
  AddRows(repliesContainer, replyTemplate, replies,
          [&replies](const auto& row, const ThreadReply& reply) { row->SetUpReply(reply, &reply == &replies.back()); });
}

void ManagementChatDialogView::SetUpReplyButtonEnabled(bool canReply) {
  writeReplyButton->interactable = canReply;
  // The notice goes into the replies' container, so the container has to be cleared before this
  // call and not after it.
  if (!canReply) suspendTemplate.Instantiate(repliesContainer);
}

void ManagementChatDialogView::SetUpPageButtons(int page, int maxPage) {
  // On page 2 of 3 the buttons lead to 1 and 3; with a single page both are hidden.
  SetUpPageButton(*pagePrevButton, page > 1, page - 1);
  SetUpPageButton(*pageNextButton, page < maxPage, page + 1);
}

Task<> ManagementChatDialogPresenter::Initialized() {
  if (!HasAddendum()) co_return;
  InitView();
  view->footer->OnClickBackButton(this, &ManagementChatDialogPresenter::OnBack);
  view->footer->OnClickCloseButton(this, &ManagementChatDialogPresenter::OnHardExit);
  RegisterClickListener(view->writeReplyButton, this, &ManagementChatDialogPresenter::OnWriteReply);
  RegisterClickListener(view->pagePrevButton, this, &ManagementChatDialogPresenter::TurnPage, -1);
  RegisterClickListener(view->pageNextButton, this, &ManagementChatDialogPresenter::TurnPage, 1);
}

void ManagementChatDialogPresenter::InitView() {
  const HomesGetThreadResultData& thread = addendum->ChatData;
  // Reset before ShowPage, which reads the page numbers for the buttons from the pager.
  pager_.Reset(thread.page, thread.max);
  // InitView runs again after each reload, and without this a locked thread would gain another
  // notice each time.
  ClearRows(view->repliesContainer);
  view->SetUpReplyButtonEnabled(!thread.mail.is_lock);
  ShowPage(thread.body);
}

void ManagementChatDialogPresenter::ShowPage(const QString& html) {
  view->InitHTML(html);
  view->SetUpPageButtons(pager_.Page(), pager_.LastPage());
}

Task<> ManagementChatDialogPresenter::TurnPage(int step) {
  // If the fetch throws, the page shown before comes back. After a success the new page is already
  // in a live web view, and the guard changes nothing.
  const ScopeGuard restore([this] { view->RestoreHTML(); });
  // The buttons are hidden at either end, so a step of -1 or 1 stays within the thread's pages.
  const auto thread = co_await pager_.GoTo(pager_.Page() + step, [this](int page) {
    return AnnouncementUtility::FetchThread(addendum->ChatData.mail.id, page);
  });
  ShowPage(thread.body);
}

void ManagementChatDialogPresenter::OnWriteReply() {
  // The page is gone from here on, and ReloadAction has to bring it back when the reply dialog
  // calls it.
  view->parentWebView->DestroyWebView();
  DialogManager::ChangeScreen<ManagementReplyDialogPresenter>(
      {.AnnouncementID = addendum->AnnouncementID,
       .CommentNumber = addendum->ChatData.res_mail_count,
       .OriginalMessage = addendum->ChatData.mail,
       .CloseAction = [self = Shared(this)] { return self->ReloadAction(); }});
}

Task<> ManagementChatDialogPresenter::ReloadAction() {
  const ScopeGuard overlay = ForceLoading();
  // Declared after the overlay and so run before it is lifted: if the fetch fails, the old page is
  // back by the time the user can act.
  const ScopeGuard restore([this] { view->RestoreHTML(); });
  // The stored thread is replaced only once the fetch has succeeded, so a failure leaves the old
  // data in use.
  addendum->ChatData = co_await AnnouncementUtility::FetchThread(addendum->AnnouncementID, 1);
  InitView();
}

Task<> ManagementChatDialogPresenter::OnBack() {
  // Closes the dialog after both steps below, even if the opener's action throws.
  const ScopeGuard close([this] { view->Close(); });
  // The opener's flow, such as the next start-up notice, goes on even without the count.
  co_await Succeeds(AnnouncementUtility::UpdateInfoCount());
  co_await Invoke(addendum->CloseAction);
}

void ManagementChatDialogPresenter::OnHardExit() {
  // Neither call is awaited, so all dialogs close at once instead of waiting as OnBack does.
  AnnouncementUtility::UpdateInfoCount();
  Invoke(addendum->CloseAction);
  view->CloseAll();
}

Task<> OpenManagementChatDialog(ManagementChatAddendum addendum) {
  return DialogManager::ChangeScreen<ManagementChatDialogPresenter>(std::move(addendum));
}

}  // namespace korvel::notices
