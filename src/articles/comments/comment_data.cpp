/*
 * Requests an article's comments and packs them into the addendum that the comment dialogs open
 * with. The list and the single thread share CommentsOf for the article's own data and differ in
 * what they add: a page of parents, or one parent with its replies. Further pages come from
 * FetchParents and FetchReplies, which differ only in path and form. Refusals are passed on to
 * whoever awaits the task.
 */
#include "articles/comments/comment_data.h"

#include "api/api_request_manager.h"
#include "app/shell.h"
#include "framework/shared/refusal.h"

namespace korvel::articles {
namespace {

Task<CommentsListResultData> FetchPage(ApiPaths path, IFormData form) {
  co_return (co_await Accepted(Api().Request<CommentsListRequestData>(path, form))).result;
}

// Leaves the replies empty and isFromWebDetails false; a caller that needs them otherwise sets
// them afterwards.
ArticleCommentsListAddendum CommentsOf(int articleId, const HomesArticleDetails& article,
                                       CommentsListResultData parents) {
  return {.articleId = articleId,
          .articleTitle = article.title,
          .articleDate = article.published_date,
          .siteName = article.site_name,
          .articleURL = article.url,
          .parentCommentsResultData = std::move(parents),
          .canUserWriteComment = article.CanWriteNewComment()};
}

}  // namespace

Task<CommentsListResultData> FetchParents(int articleId, int page) {
  return FetchPage(ApiPaths::CommentParentList, CommentListFormData{.ArticleId = articleId, .Page = page});
}

Task<CommentsListResultData> FetchReplies(int articleId, int commentId, int page) {
  return FetchPage(ApiPaths::CommentResponseList,
                   CommentListResponseFormData{.ArticleId = articleId, .CommentId = commentId, .Page = page});
}

Task<ArticleCommentsListAddendum> FetchCommentsList(int articleId, HomesArticleDetails article) {
  co_return CommentsOf(articleId, article, co_await FetchParents(articleId, 1));
}

Task<ArticleCommentsListAddendum> FetchCommentThread(int articleId, HomesArticleDetails article, int commentId) {
  const CommentDetailFormData form{.ArticleId = articleId, .CommentId = commentId};
  const CommentsDetailResultData detail =
      (co_await Accepted(Api().Request<CommentsDetailRequestData>(ApiPaths::CommentGetDetail, form))).result;
  // The parents here are a list of just one, the comment that the server returned.
  auto thread = CommentsOf(articleId, article, {.comments = {detail.comment}});
  // Keyed by the id in the answer, not by commentId, which may be a reply's: asked for reply 12
  // under parent 7, the replies must be stored under 7 to be found with their parent.
  thread.responseCommentsResultData[detail.comment->id] = {
      .comments = detail.comments, .page = detail.page, .max = detail.max};
  co_return thread;
}

Task<CommentsReportConfirmResultData> FetchReportData() {
  co_return (co_await Accepted(Api().Request<CommentsReportConfirmRequestData>(ApiPaths::CommentReportConfirm))).result;
}

Task<bool> SendCommentLike(int articleId, int commentId) {
  const CommentGenericFormData form{.ArticleId = articleId, .CommentId = commentId};
  const auto answer = co_await Accepted(Api().Request<CommentsSwitchLikeRequestData>(ApiPaths::CommentLike, form),
                                        {{ApiResultStatus::ALREADY_LIKE_OR_DISLIKE, ""}});
  // The form carries no wanted state, so whether the comment is liked now is read from the answer.
  co_return answer.result.is_like;
}

// The pointer returned is shared with the list, so a change made through it shows there too.
std::shared_ptr<Comment> FindComment(const Comments& comments, int id) {
  const auto found = std::ranges::find(comments, id, &Comment::id);
  return found == comments.end() ? nullptr : *found;
}

}  // namespace korvel::articles
