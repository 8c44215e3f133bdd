#pragma once

#include "api/bodies/comments.h"
#include "api/records/comments.h"
#include "framework/screens/addendum.h"

// The comments of an article as the dialogs pass them along, and the requests for them. Each request fails when the
// server refuses, which the user has then been told.
namespace korvel::articles {

using Comments = std::vector<std::shared_ptr<Comment>>;

struct ArticleCommentsListAddendum : IAddendum {
  int articleId = 0;
  QString articleTitle;
  QString articleDate;
  QString siteName;
  QString articleURL;
  // The parents, with the first replies of each.
  CommentsListResultData parentCommentsResultData;
  // For a thread: the first page of replies, by their parent's id.
  std::map<int, CommentsListResultData> responseCommentsResultData;
  bool canUserWriteComment = false;
  // Back opens the article again.
  bool isFromWebDetails = false;
};

Task<CommentsListResultData> FetchParents(int articleId, int page);
Task<CommentsListResultData> FetchReplies(int articleId, int commentId, int page);
// What the list opens with: the first page.
Task<ArticleCommentsListAddendum> FetchCommentsList(int articleId, HomesArticleDetails article);
// What a thread opens with: one parent and its first page of replies. Given a reply's id, that is the reply's parent.
Task<ArticleCommentsListAddendum> FetchCommentThread(int articleId, HomesArticleDetails article, int commentId);

// The terms of a report, and the reasons to choose from.
Task<CommentsReportConfirmResultData> FetchReportData();

// Whether the comment is liked now. The refusal of a disliked one is not shown.
Task<bool> SendCommentLike(int articleId, int commentId);

// Null when there is none.
std::shared_ptr<Comment> FindComment(const Comments& comments, int id);

}  // namespace korvel::articles
