#pragma once

#include "api/records/common.h"
#include "api/records/friends.h"

// Answers of the "/comments/" calls, and of a user's comment page.
namespace korvel::api {

struct Comment {
  int id = 0;
  int comment_id = 0;  // The comment that this one replies to.
  QString display_id;
  QString name;
  int badge_id = 0;
  QString badge_name;
  QString badge_url;
  QString award_name1;
  QString award_name2;
  QString conjunction_text;
  int rank_id = 0;
  QString rank_url;
  int delete_status = 0;  // 0 unless deleted.
  QString comment;
  int like = 0;
  bool is_like = false;
  int dislike = 0;
  bool is_dislike = false;
  bool is_create = false;  // The user wrote it.
  int res_count = 0;
  bool is_report = false;
  QString created;
  JSON_FIELDS(Comment, id, comment_id, display_id, name, badge_id, badge_name, badge_url, award_name1, award_name2,
              conjunction_text, rank_id, rank_url, delete_status, comment, like, is_like, dislike, is_dislike,
              is_create, res_count, is_report, created)
};

struct CommentsListResultData {
  std::vector<std::shared_ptr<Comment>> comments;
  std::vector<std::shared_ptr<Comment>> res_comments;
  int page = 0;
  int max = 0;
  JSON_FIELDS(CommentsListResultData, comments, res_comments, page, max)
};
using CommentsListRequestData = ApiAnswer<CommentsListResultData>;

struct CommentsDetailResultData {
  std::shared_ptr<Comment> comment = std::make_shared<Comment>();
  std::vector<std::shared_ptr<Comment>> comments;
  int page = 0;
  int max = 0;
  JSON_FIELDS(CommentsDetailResultData, comment, comments, page, max)
};
using CommentsDetailRequestData = ApiAnswer<CommentsDetailResultData>;

struct CommentsReportType {
  int id = 0;
  QString name;
  JSON_FIELDS(CommentsReportType, id, name)
};

struct CommentsReportConfirmResultData {
  QString term;
  std::vector<CommentsReportType> types;
  JSON_FIELDS(CommentsReportConfirmResultData, term, types)
};
using CommentsReportConfirmRequestData = ApiAnswer<CommentsReportConfirmResultData>;

struct CommentsSwitchDislikeResultData {
  bool is_dislike = false;
  JSON_FIELDS(CommentsSwitchDislikeResultData, is_dislike)
};
using CommentsSwitchDislikeRequestData = ApiAnswer<CommentsSwitchDislikeResultData>;

struct CommentsSwitchLikeResultData {
  bool is_like = false;
  JSON_FIELDS(CommentsSwitchLikeResultData, is_like)
};
using CommentsSwitchLikeRequestData = ApiAnswer<CommentsSwitchLikeResultData>;

struct CommentedArticle {
  int id = 0;
  QString title;
  int comment_count = 0;
  QString thumbnail_url;
  QString published_date;
  int page = 0;
  int max = 0;
  JSON_FIELDS(CommentedArticle, id, title, comment_count, thumbnail_url, published_date, page, max)
};

struct UserOwnComment {
  static constexpr int NO_PARENT_COMMENT_ID = -1;

  bool HasParentComment() const { return parent_comment_id != NO_PARENT_COMMENT_ID; }

  int article_id = 0;
  QString article_title;
  int parent_comment_id = 0;
  int id = 0;
  QString display_id;
  QString name;
  int badge_id = 0;
  QString badge_name;
  QString badge_url;
  QString award_name1;
  QString award_name2;
  QString conjunction_text;
  int rank_id = 0;
  QString rank_url;
  int delete_status = 0;
  QString comment;
  int like = 0;
  int dislike = 0;
  bool is_create = false;
  int res_count = 0;
  QString created;
  bool isParent = false;
  JSON_FIELDS(UserOwnComment, article_id, article_title, parent_comment_id, id, display_id, name, badge_id, badge_name,
              badge_url, award_name1, award_name2, conjunction_text, rank_id, rank_url, delete_status, comment, like,
              dislike, is_create, res_count, created, isParent)
};

struct CommentedBadge {
  int master_badge_id = 0;
  QString master_badge_name;
  QString master_badge_url;
  JSON_FIELDS(CommentedBadge, master_badge_id, master_badge_name, master_badge_url)
};

struct CommentsListByUserResultData {
  int comment_num = 0;
  int receive_like_count = 0;
  int receive_dislike_count = 0;
  std::vector<CommentedArticle> articles;
  std::vector<std::shared_ptr<UserOwnComment>> comments;
  std::vector<std::shared_ptr<UserOwnComment>> parent_comments;
  std::vector<CommentedBadge> achievements;
  int page = 0;
  int max = 0;
  std::shared_ptr<UserModel> user = std::make_shared<UserModel>();
  FriendInfo friend_info;
  bool is_block = false;
  JSON_FIELDS(CommentsListByUserResultData, comment_num, receive_like_count, receive_dislike_count, articles, comments,
              parent_comments, achievements, page, max, user, friend_info, is_block)
};
using CommentsListByUserRequestData = ApiAnswer<CommentsListByUserResultData>;

struct UsersSwitchBlockResultData {
  bool is_block = false;
  JSON_FIELDS(UsersSwitchBlockResultData, is_block)
};
using UsersSwitchBlockRequestData = ApiAnswer<UsersSwitchBlockResultData>;

struct Tag {
  QString id;
  QString name;
  JSON_FIELDS(Tag, id, name)
};

}  // namespace korvel::api
