/*
 * Makes up the articles that the other features show and keeps what each caller has read, liked
 * and bookmarked. Describe derives an article from its id alone, so the same id gives the same
 * article apart from dates, which count back from today; Article then adds the caller's own state
 * and the comment count from whatever function ProvideCommentCounts has set. Lower ids are newer,
 * so walking the ids upwards, as AllArticles does, gives a feed with the newest first. ByDay and
 * PageOfDays rely on that order.
 */
#include "standin/articles.h"

namespace korvel::standin {
namespace {

// The number of articles on each day, counting back from today; the nine values add up to 60 and
// then repeat.
constexpr int kArticlesPerDay[] = {5, 4, 6, 3, 5, 7, 12, 10, 8};
constexpr size_t kDaysPerPage = 3;
constexpr int kOrdinaryArticle = 0;

const Name kTopics[] = {{"アニメ", "あにめ"},
                        {"プラモデル", "ぷらもでる"},
                        {"イベント", "いべんと"},
                        {"インタビュー", "いんたびゅー"},
                        {"音楽", "おんがく"},
                        {"メカ", "めか"},
                        {"グッズ", "ぐっず"},
                        {"配信", "はいしん"},
                        {"キャンペーン", "きゃんぺーん"},
                        {"コミック", "こみっく"},
                        {"フィギュア", "ふぃぎゅあ"},
                        {"KORVEL", "こるゔぇる"}};
// The topic of each headline, as an index into `kTopics`.
constexpr int kTopicOfHeadline[] = {0, 1, 2, 3, 4, 5, 6, 7, 2, 1, 8, 0, 2, 9, 11, 10, 2};
constexpr int kWorkCount = 8;
constexpr int kMachineCount = 13;

// By label id, from 1.
const std::string kLabels[] = {"限定", "PR", "予約", "特集", "プレゼント"};

// Until ProvideCommentCounts replaces it, the made-up number passes through unchanged.
std::function<int(int, int)> commentCount = [](int, int madeUp) { return madeUp; };

int DaysAgo(int id) {
  int day = 0;
  const auto onDay = [](int day) { return kArticlesPerDay[day % std::ssize(kArticlesPerDay)]; };
  // Uses up whole days until the rest fits into one. At an index of 8, the five of day 0 leave 3,
  // which is fewer than the four of day 1, so the answer is 1; at 9 it is 2.
  for (int index = id - kFirstArticleId; index >= onDay(day); ++day) index -= onDay(day);
  return day;
}

bool Mentions(int id, const Name& name) { return Headline(id).find(name.text) != std::string::npos; }

Json TagsOf(int id) {
  // The second tag is the machine only if the headline names it, otherwise the work.
  return {kTopics[Pick(kTopicOfHeadline, id)].text, Mentions(id, Machine(id)) ? Machine(id).text : Work(id).text};
}

Json LabelsOf(int id) {
  // Tested first, so that an id matching both rules keeps its pair: 120 gets labels 3 and 1, not
  // the single label 5.
  if (id % 17 == 1) return {3, 1};
  // Runs through the labels 1 to 5: id 105 gives 21 % 5 + 1 = 2. Json::array makes sure that a
  // single value still becomes a list.
  if (id % 5 == 0) return Json::array({id / 5 % 5 + 1});
  return Json::array();
}

// Pictures that suit the headlines.
std::string ThumbnailOf(int id) {
  const Art art = Mentions(id, Machine(id)) ? Art::Mecha : Mentions(id, Character(id)) ? Art::Portrait : Art::Scene;
  return PictureUrl({art, id, 480, 360});
}

// Every way in which a row can differ is somewhere among the articles.
Json Describe(int id) {
  Json article = {{"article_id", id},
                  {"type", kOrdinaryArticle},
                  {"link_id", 0},
                  {"title", Headline(id)},
                  {"subtitle", ""},
                  {"thumbnail_url", ThumbnailOf(id)},
                  {"published_date", DateText(Today() - DaysAgo(id) * kDay, "yyyy/MM/dd")},
                  {"product_name", ""},
                  {"product_release_date", ""},
                  {"labels", LabelsOf(id)},
                  {"comment_count", id * 37 % 53},
                  {"article_like_count", id * 211 % 487},
                  {"tags", TagsOf(id)}};
  // The special cases below overwrite the values set above, so they have to come after them.
  if (id % 17 == 1) article["product_release_date"] = DateText(Today() + 90 * kDay, "yyyy年M月発売予定");
  if (id % 17 == 15) article["product_name"] = "完成品フィギュア " + Machine(id).text;
  if (id == 104) article["article_like_count"] = 12'345;
  // Article checks for this negative like count and then leaves both numbers alone.
  if (id == 118) article["comment_count"] = article["article_like_count"] = -1;
  if (id == 125) article["tags"] = Json::array();
  if (id == 131) article["thumbnail_url"] = Url("/cdn/orvix-api/image/teaser.gif");
  return article;
}

const Feature kArticleCatalogue([] {
  // More make a long feed for measuring; they follow the same pattern of days.
  Switch("article_count", kArticleCount);
  for (int id = 1; id <= std::ssize(kLabels); ++id) {
    const std::string& text = kLabels[id - 1];
    // The size is in bytes, and these characters take three each in UTF-8: a label of two
    // characters has 6 and stays narrow, the five characters of the last have 15 and need the
    // wider picture.
    const int width = text.size() > 6 ? 136 : 72;
    Content(Fill("ArticleTags/Article Tags_{}.png", id), [=] { return Draw({Art::Label, id, width, 34, text}); },
            {"ArticleTags"});
  }
});

}  // namespace

bool IsArticle(int id) {
  // Read anew at each call, so a changed setting moves the end of the range at once.
  const int count = Setting("article_count");
  return id >= kFirstArticleId && id < kFirstArticleId + count;
}

int ArticleId(const Call& call) {
  const int id = call.Int("article_id");
  if (!IsArticle(id)) throw Refusal{100, {{"message", "記事が見つかりません。"}}};
  return id;
}

Json Article(const Call& call, int id) {
  Json article = Describe(id);
  article["is_browsed"] = Contains(ReadArticles(call), id);
  // A negative count stands outside the counting: neither the caller's like nor the real comment
  // count is applied to it.
  if (const int likes = article["article_like_count"]; likes >= 0) {
    // Contains adds 1 if the caller likes the article and 0 if not, so the made-up base itself
    // never changes.
    article["article_like_count"] = likes + Contains(LikedArticles(call), id);
    article["comment_count"] = commentCount(id, article["comment_count"]);
  }
  return article;
}

Json Articles(const Call& call, const std::vector<int>& ids) {
  Json articles = Json::array();
  // Keeps the order and any repeats of the ids, and does not check that they exist.
  for (const int id : ids) articles.push_back(Article(call, id));
  return articles;
}

Json AllArticles(const Call& call, const std::function<bool(const Json&)>& accepts) {
  Json articles = Json::array();
  for (int id = kFirstArticleId; IsArticle(id); ++id) {
    // An empty function accepts everything; it has to be tested first because calling it would
    // throw.
    if (Json article = Article(call, id); !accepts || accepts(article)) articles.push_back(std::move(article));
  }
  return articles;
}

Json& ReadArticles(const Call& call) { return call.Mine("read_articles"); }
Json& LikedArticles(const Call& call) { return call.Mine("liked_articles"); }
Json& BookmarkedArticles(const Call& call) {
  // Number 1 gives the highest id and each further one steps down by two. The sample thus ends
  // with the newest article, which comes first once the list is shown in reverse.
  const auto sample = [](int number) -> Json { return kFirstArticleId + kArticleCount - 2 * number; };
  return call.Mine("bookmarked_articles", Generate(Setting("sample_bookmarks"), sample));
}

void MarkRead(Call& call, int id) {
  // The id is stored once, but the report below is made at every reading.
  if (!Contains(ReadArticles(call), id)) ReadArticles(call).push_back(id);
  call.Report("read_article");
}

void ProvideCommentCounts(std::function<int(int, int)> count) { commentCount = std::move(count); }

const Json& ArticleTags() {
  static const Json tags = [] {
    // Tag ids follow the position in this list: topics are 1 to 12, works 13 to 20, machines 21 to
    // 33 and the last one 34. A new topic would shift every id after it.
    std::vector<Name> names(std::begin(kTopics), std::end(kTopics));
    for (int number = 0; number < kWorkCount; ++number) names.push_back(Work(number));
    for (int number = 0; number < kMachineCount; ++number) names.push_back(Machine(number));
    // No article carries this tag, because TagsOf draws only on topics, works and machines.
    names.push_back({"ラジオ", "らじお"});
    return Generate(static_cast<int>(names.size()), [&names](int id) -> Json {
      return {{"tag_id", id}, {"word", names[id - 1].text}, {"kana", names[id - 1].kana}};
    });
  }();
  return tags;
}

Json ByDay(const Json& articles) {
  Json days = Json::array();
  for (const Json& article : articles) {
    const Json& date = article["published_date"];
    // Compares only with the last day added, so articles of one date must be neighbours; otherwise
    // the date would appear twice.
    if (days.empty() || days.back()["date"] != date) days.push_back({{"date", date}, {"articles", Json::array()}});
    days.back()["articles"].push_back(article);
  }
  return days;
}

Json PageOfDays(const Call& call, const Json& articles) {
  const bool isFirst = !call.Has("start");
  if (!isFirst) call.Text("since");
  Json days = Json::array();
  Json following = Json::array();
  for (const Json& day : ByDay(articles)) {
    // Comparing the texts compares the dates, because year, month and day have a fixed width. The
    // day given as until is itself included.
    if (!isFirst && day["date"] > call.Text("until")) continue;
    // The first three days are sent in full and the next three only remembered by date. If days 0
    // to 2 are sent, next_until is day 3 and next_since day 5; both are empty when nothing
    // follows.
    if (days.size() < kDaysPerPage) {
      days.push_back(day);
    } else if (following.size() < kDaysPerPage) {
      following.push_back(day["date"]);
    }
  }
  // The first day of the answer, or of the range that it was asked for when it holds none.
  const Json start =
      days.empty() ? Json(isFirst ? DateText(Today(), "yyyy/MM/dd") : call.Text("until")) : days.front()["date"];
  return {{"articles", days},
          {"start", start},
          {"next_since", following.empty() ? Json("") : following.back()},
          {"next_until", following.empty() ? Json("") : following.front()}};
}

}  // namespace korvel::standin
