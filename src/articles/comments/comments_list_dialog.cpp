/*
 * Lists an article's comments, each with a few of its replies, and keeps what has been loaded in
 * the addendum. Loading more appends a page to that data and adds rows for the new comments alone,
 * while a refresh replaces the data and rebuilds the rows through `InitView`. Opening a comment
 * fetches its replies and hands a copy of the addendum to the thread dialog. That dialog and the
 * comment writer receive `ReloadAction`, through which they bring this list up to date.
 */
#include "articles/comments/comments_list_dialog.h"

#include "articles/article_navigation.h"
#include "articles/comments/comment_thread_dialog.h"
#include "articles/moderation/comment_menu_dialogs.h"
#include "articles/write/comment_write_dialog.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/services/loading/loading_service.h"

namespace korvel::articles {

void ArticleCommentsListDialogView::SetUpParentView(const std::shared_ptr<Comment>& parent, const Comments& replies,
                                                    const CommentHandlers& handlers) const {
  const auto row = Append<ArticleCommentParentView>();
  row->SetUpView(parent, handlers, replies);
  // A tap on the text does the same as the reply handler: it opens the thread.
  row->SetCommentTextButtonListener(handlers.onReply);
  if (!replies.empty()) Append<ArticleCommentReplyListView>()->SetUpCommentListShortView(parent, replies, handlers);
}

void ArticleCommentsListDialogView::SetWriteCommentEnabled(bool isEnabled) const {
  writeButton->interactable = isEnabled;
  writeButton->label->SetTextKey(isEnabled ? "MakeComment" : "AlreadyCommented");
}

Task<> ArticleCommentsListDialogPresenter::Initialized() {
  RequireAddendum();
  view->footer->OnClickBackButton(this, &Self::OnBack);
  view->footer->OnClickCloseButton([this] { view->CloseAll(); });
  RegisterClickListener(view->seeMoreButton, this, &Self::LoadNextComments);
  RegisterClickListener(view->writeButton, this, &Self::OnWriteComment);
  RegisterClickListener(view->firstPostButton, this, &Self::OnWriteComment);
  InitView();
  co_return;
}

void ArticleCommentsListDialogPresenter::InitView() {
  const CommentsListResultData& parents = addendum->parentCommentsResultData;
  // The pager is reset before the rows are made, because `InstantiateComments` asks it whether to
  // show the button for more.
  pager_.Reset(parents.page, parents.max);
  view->SetTitle(addendum->articleTitle);
  view->SetNoComment(parents.comments.empty());
  view->SetWriteCommentEnabled(addendum->canUserWriteComment);
  view->ClearView();
  InstantiateComments(parents.comments);
}

// Appends rows without clearing, so it serves both the first page and later ones. The replies are
// looked up in the addendum, which must therefore hold the page's `res_comments` before this is
// called.
void ArticleCommentsListDialogPresenter::InstantiateComments(const Comments& parents) {
  const CommentHandlers handlers = Handlers();
  for (const auto& parent : parents) view->SetUpParentView(parent, GetCommentReplies(*parent), handlers);
  view->SetSeeMoreButtonActive(pager_.HasMore());
  LayoutNow(view);
}

Comments ArticleCommentsListDialogPresenter::GetCommentReplies(const Comment& parent) const {
  Comments replies;
  if (parent.res_count < 1) return replies;
  // Replies to all loaded comments lie in one sequence and are matched by `comment_id`. For a
  // parent with id 7, entries with `comment_id` 7, 9 and 7 give the first and the third, in that
  // order.
  std::ranges::copy_if(addendum->parentCommentsResultData.res_comments, std::back_inserter(replies),
                       [&](const auto& reply) { return reply->comment_id == parent.id; });
  return replies;
}

CommentHandlers ArticleCommentsListDialogPresenter::Handlers() {
  const int articleId = addendum->articleId;
  const AsyncAction refresh = [self = Shared(this)] { return self->RefreshOperation(); };
  return {
      .onLike = std::bind_front(SendCommentLike, articleId),
      .onReport = [=](const auto& comment) { OpenCommentMenu(articleId, *comment, refresh, refresh); },
      .onReply = std::bind_front(&Self::OnCommentExpandReplies, this),
      .onOpenUserProfile = [=](const auto& comment) { OpenUserComments(comment->display_id, refresh); },
  };
}

HomesGetArticleDetailsFormData ArticleCommentsListDialogPresenter::ArticleForm() const {
  return {.ArticleId = addendum->articleId, .ClickArea = ClickArea(), .IsForce = 1};
}

Task<> ArticleCommentsListDialogPresenter::LoadNextComments() {
  const auto overlay = ForceLoading();
  const auto page = co_await pager_.Next(std::bind_front(FetchParents, addendum->articleId));
  CommentsListResultData& loaded = addendum->parentCommentsResultData;
  // Comments and replies are both stored before the rows are built; otherwise the new comments
  // would appear without their replies.
  std::ranges::copy(page.comments, std::back_inserter(loaded.comments));
  std::ranges::copy(page.res_comments, std::back_inserter(loaded.res_comments));
  InstantiateComments(page.comments);
}

// Both answers are awaited before the addendum is touched, so a failed request leaves the data and
// the rows as they were. Only page 1 is fetched, and it replaces the pages loaded so far.
Task<> ArticleCommentsListDialogPresenter::RefreshOperation() {
  const auto parents = co_await FetchParents(addendum->articleId, 1);
  const auto article = co_await FetchArticle(ArticleForm());
  addendum->parentCommentsResultData = parents;
  addendum->canUserWriteComment = article.CanWriteNewComment();
  InitView();
}

// The bound shared reference keeps this presenter alive until the dialog that holds the action has
// let go of it.
AsyncAction ArticleCommentsListDialogPresenter::ReloadAction() { return std::bind_front(&Self::Reload, Shared(this)); }

Task<> ArticleCommentsListDialogPresenter::Reload() {
  const auto overlay = ForceLoading();
  co_await RefreshOperation();
}

Task<> ArticleCommentsListDialogPresenter::OnCommentExpandReplies(std::shared_ptr<Comment> parent) {
  const auto replies = co_await Within(view, FetchReplies(addendum->articleId, parent->id, 1));
  // Stored before `*addendum` is copied below, because the thread looks up its first replies under
  // this id. The assignment also drops the replies of a thread opened earlier.
  addendum->responseCommentsResultData = {{parent->id, replies}};
  co_await DialogManager::ChangeScreen<CommentsWithChildDialogPresenter>(
      {.commentID = parent->id, .commentData = *addendum, .onCloseAction = ReloadAction()});
}

// Passes null where a thread passes its parent comment, as nothing is being replied to.
void ArticleCommentsListDialogPresenter::OnWriteComment() { OpenCommentWriter(*addendum, nullptr, ReloadAction()); }

Task<> ArticleCommentsListDialogPresenter::OnBack() {
  const auto turn = leaving_.Enter();
  // The article is awaited before closing, so a failure there leaves the list open.
  if (addendum->isFromWebDetails) co_await ReturnToArticle(view, ArticleForm(), true);
  view->Close();
}

}  // namespace korvel::articles
