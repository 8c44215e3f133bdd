/*
 * Fills a dialog with one comment and its replies, starting from data that the addendum already
 * carries, so opening it sends no request from here. `InitView` sets the parent, the pager and the
 * rows together, both at the start and after a refresh. Further pages only add rows to the reply
 * list. Reporting or writing a comment leads to `RefreshOperation`, which fetches the parent and
 * the first page of replies anew and passes them back through `InitView`.
 */
#include "articles/comments/comment_thread_dialog.h"

#include "articles/article_navigation.h"
#include "articles/moderation/comment_menu_dialogs.h"
#include "articles/write/comment_write_dialog.h"
#include "platform/text/text_table.h"

namespace korvel::articles {

// Creates a new `replyList_` each time, so this has to run before `AddNewReplies`, which
// dereferences it.
void CommentsWithChildDialogView::SetUpParentView(const std::shared_ptr<Comment>& parent, const Comments& replies,
                                                  const CommentHandlers& handlers) {
  ClearView();
  const auto row = Append<ArticleCommentParentView>();
  row->SetUpView(parent, handlers, replies);
  row->SetSeparatorExpand(true);
  replyList_ = Append<ArticleCommentReplyListView>();
  replyList_->SetUpView(replies, handlers);
  LayoutNow(this);
}

void CommentsWithChildDialogView::AddNewReplies(const Comments& replies, const CommentHandlers& handlers) const {
  replyList_->SetUpNewReplies(replies, handlers);
}

Task<> CommentsWithChildDialogPresenter::Initialized() {
  RequireAddendum();
  view->footer->OnClickBackButton(this, &Self::OnBack);
  view->footer->OnClickCloseButton([this] { view->CloseAll(); });
  RegisterClickListener(view->seeMoreButton, this, &Self::OnSeeMore);
  RegisterClickListener(view->writeButton, this, &Self::OnWriteComment);
  ArticleCommentsListAddendum& data = addendum->commentData;
  InitView(FindComment(data.parentCommentsResultData.comments, addendum->commentID),
           data.responseCommentsResultData[addendum->commentID]);
  co_return;
}

void CommentsWithChildDialogPresenter::InitView(std::shared_ptr<Comment> parent,
                                                const CommentsListResultData& replies) {
  // A null parent disables writing and starts the way back. The early return leaves title, pager
  // and rows as they were.
  view->writeButton->interactable = parent != nullptr;
  if (!parent) {
    OnBack();
    return;
  }
  parentComment_ = std::move(parent);
  // Paging goes on from the page that came with the thread, which may already be the last.
  pager_.Reset(replies.page, replies.max);
  view->SetTitle(AuthorOf(*parentComment_) + GetText("ArticleCommentUserLabel"));
  view->SetSeeMoreButtonActive(pager_.HasMore());
  view->SetUpParentView(parentComment_, replies.comments, Handlers());
}

CommentHandlers CommentsWithChildDialogPresenter::Handlers() {
  // Both actions hold a shared reference, so the presenter outlives the menu that calls them.
  // Blocking the author leaves the thread instead of refreshing it.
  const Action refresh = [self = Shared(this)] { self->RefreshOperation(); };
  const Action onBlockUser = [self = Shared(this)] { self->OnBack(); };
  return {
      .onLike = std::bind_front(SendCommentLike, ArticleId()),
      .onReport = [=, this](const auto& comment) { OpenCommentMenu(ArticleId(), *comment, refresh, onBlockUser); },
      .onReply = [this](const auto&) { OnWriteComment(); },
      .onOpenUserProfile = [](const auto& comment) { OpenUserComments(comment->display_id); },
  };
}

Task<> CommentsWithChildDialogPresenter::OnSeeMore() {
  // A parent that has no replies by its own count has no further pages to ask for.
  if (parentComment_->res_count < 1) {
    view->SetSeeMoreButtonActive(false);
    co_return;
  }
  const auto page = co_await pager_.Next(std::bind_front(FetchReplies, ArticleId(), addendum->commentID));
  // The last page has to be updated before `HasMore` decides on the button below.
  pager_.SetLastPage(page.max);
  view->AddNewReplies(page.comments, Handlers());
  view->SetSeeMoreButtonActive(pager_.HasMore());
}

// Starts over from reply page 1, so pages added by `OnSeeMore` are dropped. Without a parent no
// replies are requested, and `InitView` gets null and leaves.
Task<> CommentsWithChildDialogPresenter::RefreshOperation() {
  const auto parent = co_await FetchParent();
  CommentsListResultData replies;
  if (parent) replies = co_await FetchReplies(ArticleId(), parent->id, 1);
  InitView(parent, replies);
}

Task<std::shared_ptr<Comment>> CommentsWithChildDialogPresenter::FetchParent() {
  // The page count is unknown until page 1 answers, so the loop starts with a limit of 1. If that
  // answer has a `max` of 3, pages 2 and 3 are searched too; with 0 the loop ends after page 1. A
  // match stops the search at once.
  for (int page = 1, lastPage = 1; page <= lastPage; ++page) {
    const auto parents = co_await Within(view, FetchParents(ArticleId(), page));
    if (auto parent = FindComment(parents.comments, addendum->commentID)) co_return parent;
    if (page == 1) lastPage = parents.max;
  }
  co_return nullptr;
}

void CommentsWithChildDialogPresenter::OnWriteComment() {
  OpenCommentWriter(addendum->commentData, parentComment_, std::bind_front(&Self::RefreshOperation, Shared(this)));
}

Task<> CommentsWithChildDialogPresenter::OnBack() {
  // `turn` lives until the coroutine ends, so it spans the awaited step and the closing.
  const auto turn = leaving_.Enter();
  if (addendum->onCloseAction) {
    // A failure ends the way back here, with the thread still open.
    co_await Invoke(addendum->onCloseAction);
  } else if (addendum->isReturnToWebDetails) {
    co_await ReturnToArticle(view, {.ArticleId = ArticleId(), .ClickArea = ClickArea()}, false);
  }
  view->Close();
}

}  // namespace korvel::articles
