/*
 * Serves a user's comment history, the caller's bookmarks and the removal of several bookmarks at
 * once. For the history, ActivityOf walks the articles and builds one entry for each that holds a
 * comment by the user; UserComments then cuts a page out of those entries but takes its totals
 * from the whole set. Both bookmark endpoints end in BookmarkPage, which reads the caller's stored
 * list afresh, so a removal has to come before the page is built.
 */
#include <algorithm>

#include "standin/comments.h"
#include "standin/friends.h"
#include "standin/honours.h"

// The activity pages and the list of bookmarks.
namespace korvel::standin {
namespace {

constexpr int kArticlesPerPage = 6;
constexpr int kBookmarksPerPage = 10;
constexpr int kWithdrawn = 117;

// Takes its own copy, so the erasures below leave the comment in the caller's list intact.
Json OwnComment(Json comment, int articleId) {
  comment["article_id"] = articleId;
  comment["article_title"] = Headline(articleId);
  // Must run before the loop below erases comment_id. A comment_id of 0 marks a comment that
  // answers no other and becomes -1; 52 stays 52.
  comment["parent_comment_id"] = comment["comment_id"] == 0 ? Json(-1) : comment["comment_id"];
  comment["isParent"] = false;  // The app marks the heads of its threads itself.
  for (const char* key : {"comment_id", "is_like", "is_dislike", "is_report"}) comment.erase(key);
  return comment;
}

// One {"article", "comments", "parent_comments"} for each article on which that user has commented.
Json ActivityOf(const Call& call, const std::string& displayId) {
  Json entries = Json::array();
  for (const Json& article : AllArticles(call)) {
    const int id = article["article_id"];
    const Json all = CommentsOn(call, id);
    Json own = Json::array();
    Json parents = Json::array();
    for (const Json& comment : all) {
      if (comment["display_id"] != displayId || comment["delete_status"] != 0) continue;
      own.push_back(OwnComment(comment, id));
      // The parent is looked up among all comments of the article, so it may be another user's. A
      // comment with no match adds nothing, and two replies to one comment add that parent twice.
      if (const Json* parent = FindBy(all, "id", comment["comment_id"])) parents.push_back(OwnComment(*parent, id));
    }
    // Dropping these articles here keeps them out of the page count as well.
    if (own.empty()) continue;
    // The value of max counts pages of all the parent comments under the article, not just those
    // tied to this user.
    const Json commented = {{"id", id},
                            {"title", article["title"]},
                            {"comment_count", article["comment_count"]},
                            {"thumbnail_url", article["thumbnail_url"]},
                            {"published_date", article["published_date"]},
                            {"page", 1},
                            {"max", PageCount(ParentsOf(all), kParentsPerPage)}};
    entries.push_back({{"article", commented}, {"comments", own}, {"parent_comments", parents}});
  }
  return entries;
}

// Only the user's own comments are summed, never the parents. A valueOf that returns 1 turns the
// sum into a count.
int Total(const Json& entries, const std::function<int(const Json& comment)>& valueOf) {
  int total = 0;
  for (const Json& entry : entries) {
    for (const Json& comment : entry["comments"]) total += valueOf(comment);
  }
  return total;
}

Json Joined(const Json& entries, const std::string& key) {
  Json joined = Json::array();
  for (const Json& entry : entries) joined.insert(joined.end(), entry[key].begin(), entry[key].end());
  return joined;
}

Json Achievements(Call& call) {
  Json badges = Json::array();
  for (const Json& earned : EarnedBadges(call)) {
    const Json badge = Badge(earned["master_badge_id"]);
    const Json record = {
        {"master_badge_id", badge["id"]}, {"master_badge_name", badge["name"]}, {"master_badge_url", badge["url"]}};
    // Inserting at the front reverses the order in which EarnedBadges lists them.
    badges.insert(badges.begin(), record);
  }
  return badges;
}

Json UserComments(Call& call) {
  const std::string displayId = call.Text("display_id", call.User()["display_id"]);
  if (HasWithdrawn(displayId)) throw Refusal{kWithdrawn};
  const Json all = ActivityOf(call, displayId);
  // A page is six articles, not six comments, so the joined comment lists below can be longer than
  // six.
  const Json shown = PageOf(all, call.Int("page"), kArticlesPerPage);
  Json articles = Json::array();
  for (const Json& entry : shown) articles.push_back(entry["article"]);
  return {{"comment_num", Total(all, [](const Json&) { return 1; })},
          {"receive_like_count", Total(all, [](const Json& comment) -> int { return comment["like"]; })},
          {"receive_dislike_count", Total(all, [](const Json& comment) -> int { return comment["dislike"]; })},
          {"articles", articles},
          {"comments", Joined(shown, "comments")},
          {"parent_comments", Joined(shown, "parent_comments")},
          {"achievements", Achievements(call)},
          {"page", call.Int("page")},
          {"max", PageCount(all, kArticlesPerPage)},
          {"user", FindUser(displayId)},
          {"friend_info", FriendInfo(call, displayId)},
          {"is_block", Contains(BlockedUsers(call), displayId)}};
}

// The latest first.
Json BookmarkPage(Call& call, int page) {
  // The ids are copied into a vector, so the reversal does not touch the stored order.
  std::vector<int> ids = BookmarkedArticles(call);
  std::ranges::reverse(ids);
  const Json all = Articles(call, ids);
  return {{"articles", PageOf(all, page, kBookmarksPerPage)},
          {"page", std::max(page, 1)},
          {"max", PageCount(all, kBookmarksPerPage)}};
}

Json Bookmarks(Call& call) { return BookmarkPage(call, call.Int("page")); }

const Feature kActivity([] {
  // Read by BookmarkedArticles when it makes up a caller's first list. The default of 14 spills
  // over one page of ten.
  Switch("sample_bookmarks", 14);
  Api("/users/getComments", UserComments);
  Api("/users/getFavorites", Bookmarks);
  Api("/homes/disableFavorites", [](Call& call) -> Json {
    for (const int id : call.Ints("article_ids")) Remove(BookmarkedArticles(call), id);
    return BookmarkPage(call, 1);
  });
});

}  // namespace
}  // namespace korvel::standin
