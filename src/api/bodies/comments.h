#pragma once

#include "api/form_data.h"

// Bodies of the "/comments/" calls, and of a user's comment page.
namespace korvel::api {

struct CommentListFormData {
  int ArticleId = 0;
  int Page = 0;
  FormSections GetFormData() const { return Form({{"article_id", ArticleId}, {"page", Page}}); }
};
using CommentListParentFormData = CommentListFormData;

struct CommentListResponseFormData {
  int ArticleId = 0;
  int CommentId = 0;
  int Page = 0;
  FormSections GetFormData() const {
    return Form({{"article_id", ArticleId}, {"comment_id", CommentId}, {"page", Page}});
  }
};

// Names one comment, to like, dislike, delete or fetch.
struct CommentGenericFormData {
  int ArticleId = 0;
  int CommentId = 0;
  FormSections GetFormData() const { return Form({{"article_id", ArticleId}, {"comment_id", CommentId}}); }
};
using CommentDetailFormData = CommentGenericFormData;

// Without a display id it asks for the user's own comments.
struct CommentListByUserFormData {
  int Page = 0;
  QString DisplayId;
  FormSections GetFormData() const { return Form({{"page", Page}, {"display_id", UnlessEmpty(DisplayId)}}); }
};

// `CommentId` is the comment replied to, or `NO_COMMENT_ID` for a comment on the article itself.
struct CommentWriteFormData {
  static constexpr int NO_COMMENT_ID = -999;

  int ArticleId = 0;
  int CommentId = 0;
  QString Comment;
  FormSections GetFormData() const {
    return Form(
        {{"article_id", ArticleId}, {"comment_id", UnlessEqual(CommentId, NO_COMMENT_ID)}, {"comment", Comment}});
  }
};

struct CommentReportFormData {
  int ArticleId = 0;
  int CommentId = 0;
  int Type = 0;
  QString Comment;
  FormSections GetFormData() const {
    return Form(
        {{"article_id", ArticleId}, {"comment_id", CommentId}, {"type", Type}, {"comment", UnlessEmpty(Comment)}});
  }
};

}  // namespace korvel::api
