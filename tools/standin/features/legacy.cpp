#include "standin/articles.h"
#include "standin/pictures.h"
#include "standin/world.h"

// What only the earlier home screen and the developers' dialogs read.
namespace korvel::standin {
namespace {

constexpr int kBook = 2;
constexpr int kMovie = 3;
constexpr int kSchedulePlace = 1000;

Json Banner(int place, int type, const std::string& text, const std::string& link = "", int linkId = 0) {
  return {{"image", PicturePath({Art::Banner, place, 670, 120, text})},
          {"place", place},
          {"type", type},
          {"link_id", linkId},
          {"text", text},
          {"link_url", link},
          {"open_date", DateText(Today() - 30 * kDay)},
          {"close_date", DateText(Today() + 30 * kDay)}};
}

// One banner and one article of each kind that leads elsewhere than to the reader.
void AddLinks(Json& page) {
  page["banners"] = {Banner(1, 201, "リンク切れの特集", "plamo"),
                     Banner(1, kBook, "コミック第1巻"),
                     Banner(1, kBook, "コミック第2巻"),
                     Banner(1, 102, "公式ストアはこちら", "https://store.korvel.example/sale"),
                     Banner(2, kMovie, "最新の予告編", "", 2),
                     Banner(3, 401, "アーカイブで機体と人物を調べる")};
  Json& articles = page["articles"];
  for (const int index : {3, 4}) articles["top"][index]["type"] = kBook;
  articles["campaigns"][0]["type"] = kBook;
  articles["campaigns"][1].update({{"type", kMovie}, {"link_id", 3}});
  articles["campaigns"][2]["type"] = 101;
}

std::string Story(int seed) {
  return Fill(R"(<img class="hero" width="640" src="{}"><p>{}</p>)", PictureUrl({Art::Scene, seed}), Paragraph(seed));
}

const Feature kLegacy([] {
  Switch("feed_links", false);
  Amend("/homes/getArticles2", [](Call&, Json& page) {
    page["is_new"] = true;
    // Only a page that fills the blocks above the days has their articles to turn into links.
    if (Setting("feed_links") && !page["articles"]["top"].empty()) AddLinks(page);
    page["banners"].insert(page["banners"].begin(),
                           Banner(kSchedulePlace, 101, "夏のキャンペーン開催中", Url("/web/campaign")));
  });
  Content("HomeBanner/separator", [] { return Draw({Art::Banner, 14, 670, 120, "今週の特集"}); });

  Page("/web/news/article", "コルヴェルニュース", Story(1));
  for (int number = 1; number <= 6; ++number) {
    Page(Fill("/web/hobby/campaign/{}", number), Machine(number).text + " 発売記念キャンペーン", Story(number + 1));
  }
});

}  // namespace
}  // namespace korvel::standin
