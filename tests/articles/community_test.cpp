/*
 * Checks how a user's own comments on one article are grouped into threads and shortened for
 * cards, and how friend counts are capped. Compact id lists are turned into shared comment
 * objects, and the ids shown are compared.
 */
#include <gtest/gtest.h>

#include "articles/activity/comment_cards.h"
#include "articles/friends/friend_list_model.h"

namespace korvel::articles {
namespace {

constexpr int kArticle = 7;
constexpr int kNone = UserOwnComment::NO_PARENT_COMMENT_ID;

struct Written {
  int id;
  int parent = kNone;
  int article = kArticle;
};

OwnComments Make(const std::vector<Written>& written) {
  OwnComments comments;
  for (const auto& [id, parent, article] : written) {
    comments.push_back(
        std::make_shared<UserOwnComment>(UserOwnComment{.article_id = article, .parent_comment_id = parent, .id = id}));
  }
  return comments;
}

TEST(CommentCards, ShowEachThreadsHeadAndFirstReply) {
  // Replies 2, 3 and 4 to comment 1 form one thread, shown as head 1 and first reply 2 at the
  // place of that reply. An own comment stands alone if it comes before its reply, but is not
  // repeated if it comes after.
  const struct {
    const char* what;
    std::vector<Written> own;
    std::vector<Written> parents;
    std::vector<std::vector<int>> shown;
  } cases[] = {
      {"other articles are left out", {{1}, {2, kNone, 8}, {3}}, {}, {{1}, {3}}},
      {"three replies to one comment", {{2, 1}, {5}, {3, 1}, {4, 1}}, {{1}}, {{1, 2}, {5}}},
      {"the head is unknown", {{2, 1}, {3, 1}}, {}, {{2}}},
      {"a reply to an own comment", {{1}, {2, 1}}, {}, {{1}, {1, 2}}},
      {"the reply comes before that comment", {{2, 1}, {1}}, {}, {{1, 2}}},
  };
  for (const auto& [what, own, parents, expected] : cases) {
    std::vector<std::vector<int>> shown;
    for (const OwnComments& thread : GetCommentsFromArticle(kArticle, Make(own), Make(parents))) {
      std::ranges::transform(ShownOfThread(thread), std::back_inserter(shown.emplace_back()), &UserOwnComment::id);
    }
    EXPECT_EQ(shown, expected) << what;
  }
}

TEST(CommentCards, CutLongCommentsBetweenCharacters) {
  const QString start(49, 'a');
  EXPECT_EQ(Excerpt(start + "b"), start + "b");
  EXPECT_EQ(Excerpt(start + "bc"), start + "b…");
  // The emoji takes two UTF-16 units, 50 and 51, so a cut after 50 would split it; it is dropped
  // whole instead.
  EXPECT_EQ(Excerpt(start + "😊"), start + "…");
}

TEST(FriendLists, CapTheirCounts) {
  EXPECT_EQ(FriendCountText(999'999), "999,999");
  EXPECT_EQ(FriendCountText(1'000'000), "999,999+");
}

}  // namespace
}  // namespace korvel::articles
