#pragma once

#include "standin/articles.h"

// The comments on the articles: the samples, and what users have written.
namespace korvel::standin {

// Articles that show something in particular. The first has three pages of comments of every kind, a questionnaire and
// an offer to apply for.
inline constexpr int kShowcaseArticle = 101;
// Every user has a comment on this one, and on every fourth after it.
inline constexpr int kCommentedArticle = 105;
inline constexpr int kUncommentedArticle = 106;
inline constexpr int kClosedArticle = 118;
inline constexpr int kStyleOnlyArticle = 121;
inline constexpr int kExternalArticle = 122;

inline constexpr int kParentsPerPage = 8;

// An article's comments and replies as the app's records, oldest first, without those of users whom the caller has
// blocked. A reply's "comment_id" is its parent's id, else 0. A deleted comment stays only while it has replies.
Json CommentsOn(const Call& call, int articleId);
// Of those: the parents, newest first, and the replies to one of them.
Json ParentsOf(const Json& comments);
Json RepliesTo(const Json& comments, int parentId);
// Whether those hold a comment of the caller's on the article itself.
bool HasOwnParent(const Json& comments);

// The display ids of the users whom the caller has blocked.
Json& BlockedUsers(const Call& call);

}  // namespace korvel::standin
