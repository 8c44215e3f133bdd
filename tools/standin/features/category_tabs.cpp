#include "standin/articles.h"

namespace korvel::standin {
namespace {

Json Tab(int id, const std::string& name, const Json& tag) {
  return {{"tab_id", id}, {"name", name}, {"search_word", ""}, {"tags", Json::array({tag})}};
}

// The last tab has no articles.
Json& Tabs(const Call& call) {
  const Json& tags = ArticleTags();
  return call.Mine("tabs", {Tab(1, "イベント", tags[2]), Tab(2, "プラモデル", tags[1]), Tab(3, "ラジオ", tags.back())});
}

const Feature kCategoryTabs([] {
  Api("/categoryTabs/getList",
      [](Call& call) -> Json { return {{"category_tabs", Tabs(call)}, {"tab_max", 5}, {"tag_max", 3}}; });
  Api("/categoryTabs/getArticles", [](Call& call) {
    const Json* tab = FindBy(Tabs(call), "tab_id", call.Int("tab_id"));
    if (!tab) throw Refusal{100};
    const Json& word = (*tab)["tags"][0]["word"];
    return PageOfDays(call, AllArticles(call, [&](const Json& article) { return Contains(article["tags"], word); }));
  });
});

}  // namespace
}  // namespace korvel::standin
