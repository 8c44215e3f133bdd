#pragma once

#include "standin/world.h"

// The news articles, and what each user has done with them.
namespace korvel::standin {

// Ids run from the newest article, which is today's, to the oldest. An article's id is also the number of its
// `Headline`, `Paragraph` and picture.
inline constexpr int kFirstArticleId = 101;
inline constexpr int kArticleCount = 60;
// The top of the ranking.
inline const std::vector<int> kMostRead{104, 102, 113, 107, 121, 109, 127, 134};
bool IsArticle(int id);
// The request's "article_id". One that names no article is refused with code 100.
int ArticleId(const Call& call);

// The record that lists carry, as the caller sees it: with their read mark and their like counted in.
Json Article(const Call& call, int id);
Json Articles(const Call& call, const std::vector<int>& ids);
// Every article, or those that `accepts`, newest first.
Json AllArticles(const Call& call, const std::function<bool(const Json& article)>& accepts = {});

// The caller's article ids, in the order in which they were added.
Json& ReadArticles(const Call& call);
Json& LikedArticles(const Call& call);
Json& BookmarkedArticles(const Call& call);
// Also reports "read_article".
void MarkRead(Call& call, int id);
// Replaces the made-up comment counts. `count` gets an article's id and that made-up count.
void ProvideCommentCounts(std::function<int(int id, int madeUp)> count);

// {"tag_id", "word", "kana"}, with ids from 1. An article's "tags" hold their words. No article has the last tag.
const Json& ArticleTags();

// [{"date", "articles"}] of articles that are newest first.
Json ByDay(const Json& articles);
// The three days that the request's "start", "since" and "until" ask for, or the first three:
// {"articles": days, "start", "next_since", "next_until"}.
Json PageOfDays(const Call& call, const Json& articles);

}  // namespace korvel::standin
