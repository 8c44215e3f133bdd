/*
 * Registers the samples for an article, its comments and the dialogs around them. FormOf makes the
 * form by which an article is requested, and FetchThread uses it to get the showcase article and
 * then one thread of its comments. The thread, writer and menu samples all start from that same
 * long thread, whereas the report dialog fetches only its report data and the block dialog fetches
 * nothing.
 */
#include "articles/article_navigation.h"
#include "articles/comments/comment_thread_dialog.h"
#include "articles/comments/comments_list_dialog.h"
#include "articles/moderation/comment_menu_dialogs.h"
#include "articles/write/comment_write_dialog.h"
#include "drive/samples.h"
#include "framework/dialogs/dialog_manager.h"

namespace korvel::drive {
namespace {

using namespace articles;

// The stand-in's article with every kind of comment, and two of those.
constexpr int kShowcase = 101;
// FetchThread looks for its comment in kShowcase, so this must be a comment of that article.
constexpr int kLongThread = 101'020;
// ShowReport compares its comment with this id to decide whether the dialog is told of an earlier
// report.
constexpr int kReported = 101'015;

HomesGetArticleDetailsFormData FormOf(int articleId) { return {.ArticleId = articleId, .ClickArea = "Sample"}; }

// The bool goes unused, since a sample drops whatever its function returns.
Task<bool> ShowArticle(int articleId) { return FetchAndOpenArticle(FormOf(articleId)); }

Task<> ShowList(int articleId) {
  // The article comes first because the request for its comments takes it as an argument.
  const auto article = co_await FetchArticle(FormOf(articleId));
  DialogManager::ChangeScreen<ArticleCommentsListDialogPresenter>(co_await FetchCommentsList(articleId, article));
}

Task<ArticleCommentsListAddendum> FetchThread(int commentId) {
  co_return co_await FetchCommentThread(kShowcase, co_await FetchArticle(FormOf(kShowcase)), commentId);
}

Task<> ShowThread() {
  const auto thread = co_await FetchThread(kLongThread);
  DialogManager::ChangeScreen<CommentsWithChildDialogPresenter>(
      {.commentID = kLongThread, .commentData = thread, .isReturnToWebDetails = false});
}

// A reply is written to the thread's first parent comment, and a new comment gets null in its
// place; front() is reached only for a reply, which needs a thread with a parent comment. The
// callback does nothing and answers with a finished task.
Task<> ShowWriter(bool isReply) {
  const auto thread = co_await FetchThread(kLongThread);
  OpenCommentWriter(thread, isReply ? thread.parentCommentsResultData.comments.front() : nullptr,
                    [] { return Completed(); });
}

Task<> ShowMenu(bool isOwn) {
  // This has to be a copy: the fetched thread is a temporary that ends with this statement, and
  // the flag set below must not change the comment it shares.
  Comment comment = *(co_await FetchThread(kLongThread)).parentCommentsResultData.comments.front();
  comment.is_create = isOwn;
  OpenCommentMenu(kShowcase, comment, {}, {});
}

// The dialog is opened as a report in both samples; only the id differs. With 101'015
// isAlreadyReported is true, and with 101'020 it is false.
Task<> ShowReport(int commentId) {
  const auto reportData = co_await FetchReportData();
  DialogManager::ChangeScreen<ArticleCommentDeleteReportDialogPresenter>({.commentId = commentId,
                                                                          .articleId = kShowcase,
                                                                          .isReport = true,
                                                                          .isAlreadyReported = commentId == kReported,
                                                                          .reportData = reportData});
}

// A plain function and not a coroutine: it passes on the task of ChangeScreen. Both samples name
// the same user and differ only in IsBlock.
Task<> ShowBlock(bool isBlock) {
  return DialogManager::ChangeScreen<UserBlockConfirmDialogPresenter>({.DisplayId = "100007919", .IsBlock = isBlock});
}

// A function that needs no argument is listed by itself; a lambda stands where an argument has to
// be filled in.
const Samples kSamples{
    {"HomeArticleWebDetailsDialogView", [] { return ShowArticle(kShowcase); }},
    {"HomeArticleWebDetailsDialogView/commented", [] { return ShowArticle(105); }},
    {"HomeArticleWebDetailsDialogView/closed", [] { return ShowArticle(118); }},
    {"HomeArticleWebDetailsDialogView/url", [] { return ShowArticle(121); }},
    {"ArticleCommentsListDialogView", [] { return ShowList(kShowcase); }},
    {"ArticleCommentsListDialogView/empty", [] { return ShowList(106); }},
    {"CommentsWithChildDialogView", ShowThread},
    {"ArticleCommentWriteDialogView", [] { return ShowWriter(false); }},
    {"ArticleCommentWriteDialogView/reply", [] { return ShowWriter(true); }},
    {"CommentPostedView", CommentPostedView::StartAnimation},
    {"ArticleCommentMenuDialogView", [] { return ShowMenu(false); }},
    {"ArticleCommentDeleteReportDialogView", [] { return ShowReport(kLongThread); }},
    {"ArticleCommentDeleteReportDialogView/reported", [] { return ShowReport(kReported); }},
    {"ArticleCommentDeleteReportDialogView/delete", [] { return ShowMenu(true); }},
    {"ArticleCommentReportConfirmDialogView",
     [] { return DialogManager::Load<ArticleCommentReportConfirmDialogView>(); }},
    {"UserBlockConfirmDialogView", [] { return ShowBlock(true); }},
    {"UserBlockConfirmDialogView/unblock", [] { return ShowBlock(false); }},
};

}  // namespace
}  // namespace korvel::drive
