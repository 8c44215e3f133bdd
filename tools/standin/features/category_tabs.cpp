/*
 * Keeps each user's list of tabs and finds the articles for a tab, a search or a ranking. A tab
 * selects either by tags or by a search word, and an empty tag list is what marks the second kind,
 * both when articles are fetched and when the tab is updated. The tab endpoints work on one stored
 * list through references, with the helpers refusing bad ids, counts and limits. Search and
 * Ranking share the same two article filters but shape their answers separately.
 */
#include "standin/articles.h"

// The user's own tabs, the search and the rankings.
namespace korvel::standin {
namespace {

constexpr int kRejected = 100;
constexpr int kRankingPageSize = 10;
// At ten to a page, a full ranking of 25 makes pages of 10, 10 and 5.
constexpr size_t kRankingLength = 25;

// Tag ids. Tag 2 is both a pick-up and popular.
const std::vector<int> kPickUpTags{13, 2, 14};
const std::vector<int> kPopularTags{1, 2, 3, 6};
// The categories of the ranking are tags too; no article has the last.
const std::vector<int> kRankingTags{1, 2, 3, 6, 7, 34};

// An unknown id is refused here, so a list built by Tags is complete or not made at all.
const Json& Tag(int id) {
  const Json* tag = FindBy(ArticleTags(), "tag_id", id);
  if (!tag) throw Refusal{kRejected};
  return *tag;
}

Json Tags(const std::vector<int>& ids) {
  return Generate(static_cast<int>(ids.size()), [&ids](int number) { return Tag(ids[number - 1]); });
}

Json Tab(int id, const std::string& name, const std::vector<int>& tagIds, const std::string& word = "") {
  return {{"tab_id", id}, {"name", name}, {"search_word", word}, {"tags", Tags(tagIds)}};
}

// An account starts with as many as the switch "tabs" says. The third has no articles.
Json& Tabs(const Call& call) {
  // The starting list is an argument, so it is built on each call, even when the user already has
  // tabs. The switch must therefore not exceed the ids that have a tag: tab 1 shows tag 3, tab 2
  // tag 2, tab 3 tag 34, and later ones the tag of their own number.
  return call.Mine("tabs", Generate(Setting("tabs"), [](int id) {
                     const int tagId = id == 1 ? 3 : id == 2 ? 2 : id == 3 ? kRankingTags.back() : id;
                     return Tab(id, Tag(tagId)["word"], {tagId});
                   }));
}

Json TabList(const Call& call) {
  return {{"category_tabs", Tabs(call)}, {"tab_max", Setting("tab_max")}, {"tag_max", Setting("tag_max")}};
}

Json& RequestedTab(const Call& call) {
  Json* tab = FindBy(Tabs(call), "tab_id", call.Int("tab_id"));
  if (!tab) throw Refusal{kRejected};
  return *tab;
}

Json TakeRequestedTab(const Call& call) {
  // Copied before the removal, because the reference would no longer stand for this tab
  // afterwards.
  Json tab = RequestedTab(call);
  Remove(Tabs(call), tab);
  return tab;
}

std::vector<int> RequestedTags(const Call& call) {
  std::vector<int> ids = call.Ints("tag_ids");
  if (ids.empty() || ids.size() > Setting("tag_max")) throw Refusal{kRejected};
  return ids;
}

void AddTab(const Call& call, const std::string& name, const std::vector<int>& tagIds, const std::string& word = "") {
  if (Tabs(call).size() >= Setting("tab_max")) throw Refusal{kRejected};
  // Starting tabs have the ids 1 to n, so with three of them the first added one gets 4. The
  // counter only rises: if tab 4 is deleted, the next is 5 and no old id comes back.
  Json& lastId = call.Mine("last_tab_id", Setting("tabs"));
  lastId = lastId.get<int>() + 1;
  Tabs(call).push_back(Tab(lastId, name, tagIds, word));
}

Json WithAnyTag(const Call& call, const Json& tags) {
  return AllArticles(call, [&tags](const Json& article) {
    // One matching tag is enough. Articles hold the tags' words, not their ids, hence the
    // comparison by word.
    return std::ranges::any_of(tags, [&](const Json& tag) { return Contains(article["tags"], tag["word"]); });
  });
}

Json WithWord(const Call& call, const std::string& word) {
  return AllArticles(call, [&word](const Json& article) {
    // A tag has to equal the word, while a title only has to contain it.
    return Contains(article["tags"], word) || article["title"].get<std::string>().find(word) != std::string::npos;
  });
}

const Feature kCategoryTabs([] {
  Switch("tabs", 3);
  Switch("tab_max", 5);
  Switch("tag_max", 3);
  Api("/categoryTabs/getList", TabList);
  Api("/categoryTabs/getTags", [](Call&) -> Json {
    return {{"pickups", Tags(kPickUpTags)},
            {"populars", Tags(kPopularTags)},
            {"classics", ArticleTags()},
            {"page", 1},
            {"max", 1},
            {"tag_max", Setting("tag_max")}};
  });
  Api("/categoryTabs/add", [](Call& call) -> Json {
    AddTab(call, call.Text("name"), RequestedTags(call));
    return {{"message", "タブを作成しました。"}};
  });
  Api("/categoryTabs/addSearchWord", [](Call& call) {
    AddTab(call, call.Text("word"), {}, call.Text("word"));
    return TabList(call);
  });
  Api("/categoryTabs/update", [](Call& call) -> Json {
    Json& tab = RequestedTab(call);
    // A search tab keeps its empty tag list, and tag_ids is not read for it. For the others the
    // tags are checked before the update, so a refusal leaves the tab unchanged.
    const Json tags = tab["tags"].empty() ? Json::array() : Tags(RequestedTags(call));
    tab.update({{"name", call.Text("name")}, {"tags", tags}});
    return {{"message", "タブを更新しました。"}};
  });
  Api("/categoryTabs/delete", [](Call& call) -> Json {
    TakeRequestedTab(call);
    return "タブを削除しました。";
  });
  Api("/categoryTabs/changeOrder", [](Call& call) {
    Json& tabs = Tabs(call);
    const int index = call.Int("index");
    // Checked against the size before the removal. With three tabs, index 2 is the highest
    // allowed; two remain after the removal, so begin() + 2 is the end, where inserting is still
    // valid.
    if (index < 0 || index >= std::ssize(tabs)) throw Refusal{kRejected};
    const Json tab = TakeRequestedTab(call);
    tabs.insert(tabs.begin() + index, tab);
    return TabList(call);
  });
  Api("/categoryTabs/getArticles", [](Call& call) {
    const Json& tab = RequestedTab(call);
    return PageOfDays(call, tab["tags"].empty() ? WithWord(call, tab["search_word"]) : WithAnyTag(call, tab["tags"]));
  });
  // A banner's word is a tag.
  Api("/categoryTabs/getArticlesByWord",
      [](Call& call) { return PageOfDays(call, WithAnyTag(call, Tags({call.Int("word_id")}))); });
});

// Four days to a page, from the request's "date" on.
Json Search(Call& call) {
  Json days = Json::array();
  std::string nextDate;
  if (call.Has("date")) call.Text("start");
  for (Json day : ByDay(WithWord(call, call.Text("word")))) {
    // Skips days later than the requested one but keeps that day itself, so next_date can be sent
    // back as date and the search goes on without a gap or a repeat.
    if (call.Has("date") && day["date"] > call.Text("date")) continue;
    if (days.size() == 4) {
      // Reached only if a fifth day exists; after exactly four, next_date stays empty.
      nextDate = day["date"];
      break;
    }
    // A result carries no labels.
    for (Json& article : day["articles"]) article.erase("labels");
    days.push_back(day);
  }
  // The results take no part in the home's group sites, marks and popups, which the feed brings.
  return {{"articles", {{"date_articles", days}}},
          {"group_sites", Json::array()},
          {"is_new", false},
          {"pop_ups", Json::array()},
          {"start", call.Text("start", DateText(Now()))},
          {"next_date", nextDate}};
}

Json Ranking(Call& call) {
  call.Int("count");
  const int category = call.Int("category_id");
  Json ranked = category == 0 ? AllArticles(call) : WithAnyTag(call, Tags({category}));
  auto& articles = ranked.get_ref<Json::array_t&>();
  // Articles in kMostRead come first, in its order, however few likes they have. The rest all
  // compare as its end, so the negated likes decide: -50 sorts before -30. Equal ones keep their
  // order.
  std::ranges::stable_sort(articles, {}, [](const Json& article) {
    return std::pair(std::ranges::find(kMostRead, article["article_id"].get<int>()),
                     -article["article_like_count"].get<int>());
  });
  // The minimum matters because resize would fill a shorter list up with nulls.
  articles.resize(std::min(articles.size(), kRankingLength));

  Json categories = Json::array();
  for (const int id : kRankingTags) categories.push_back({{"id", id}, {"word", Tag(id)["word"]}});
  const int page = std::max(call.Int("page"), 1);
  // A separate value, so blanking an entry below leaves the list that the page count is taken from
  // untouched.
  Json shown = PageOf(ranked, page, kRankingPageSize);
  // The second place of each page is missing (null).
  if (Setting("missing_entries") && shown.size() > 1) shown[1] = nullptr;
  return {
      {"articles", shown}, {"categories", categories}, {"page", page}, {"max", PageCount(ranked, kRankingPageSize)}};
}

const Feature kSearchAndRanking([] {
  Api("/homes/searchArticles", Search);
  Api("/homes/rankingArticles", Ranking);
});

}  // namespace
}  // namespace korvel::standin
