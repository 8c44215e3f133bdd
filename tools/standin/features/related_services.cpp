#include "standin/articles.h"

namespace korvel::standin {
namespace {

const std::string kCategories[] = {"公式サイト", "ショップ", "ゲーム"};
const std::string kTags[] = {"アニメ", "ニュース", "模型", "グッズ", "映像・音楽", "イベント", "ゲーム", "無料"};

struct Service {
  int category;
  std::string group;
  std::string name;
  std::vector<int> tags;
  bool isApp = false;
};

// An id is the place in this list, from 1. One of them has a tag that does not exist.
const Service kServices[] = {{1, "総合情報", "コルヴェル公式ポータル", {2, 1}},
                             {1, "総合情報", "コルヴェル シリーズガイド", {1}},
                             {1, "総合情報", "イベント・展示案内", {6, 2}},
                             {1, "楽しむ", "コルヴェル ラジオ局", {5, 8}},
                             {1, "楽しむ", "模型づくり入門講座", {3, 8}},
                             {1, "楽しむ", "ファンクラブ「星環通信」", {6, 99}},
                             {2, "オンラインストア", "コルヴェル公式ストア", {4, 3}},
                             {2, "オンラインストア", "第七格納庫ホビーショップ", {3}},
                             {2, "オンラインストア", "サウンド＆ビジュアル館", {5}},
                             {2, "店舗", "コルヴェルベース青葉", {3, 4, 6}},
                             {2, "店舗", "港町パイロット食堂", {}},
                             {3, "アプリ", "コルヴェル タクティクス", {7, 8}, true},
                             {3, "アプリ", "ARカメラ「出撃！」", {8, 3}, true},
                             {3, "家庭用ゲーム", "コルヴェル フライトデッキ", {7}}};

Json Categories(Call&) {
  return {{"categories", Generate(Setting("service_categories"),
                                  [](int id) -> Json { return {{"id", id}, {"name", Pick(kCategories, id - 1)}}; })}};
}

Json ServiceRecord(int id, const Service& service) {
  return {{"id", id},
          {"name", service.name},
          {"url", Setting("service_link") == "" ? Json(Url(Fill("/web/services?id={}", id))) : Setting("service_link")},
          {"thumbnail_url", id == 6 ? "" : PicturePath({Art::Scene, 40 + id, 256, 256})},
          {"ios_store_link", service.isApp ? Fill("itms-apps://apps.korvel.example/app{}", id) : ""},
          {"android_store_link", service.isApp ? Fill("market://details?id=example.korvel.app{}", id) : ""},
          {"sns_tag", "#コルヴェル" + service.group},
          {"tag_ids", service.tags}};
}

Json Services(Call& call) {
  Json groups = Json::array();
  for (int id = 0; const Service& service : kServices) {
    ++id;
    if (service.category != call.Int("category_id")) continue;
    if (!FindBy(groups, "name", service.group)) groups.push_back({{"id", id}, {"name", service.group}});
    groups.back()["services"].push_back(ServiceRecord(id, service));
  }
  return {{"groups", groups},
          {"tags", Generate(std::ssize(kTags), [](int id) -> Json { return {{"id", id}, {"name", kTags[id - 1]}}; })}};
}

Json Product(int number) {
  static const std::string kKinds[] = {"1/144 {} プラモデル", "{} アクションフィギュア", "{} アクリルスタンド",
                                       "{} 設定資料集"};
  return {{"article_id", kFirstArticleId + number % kArticleCount},
          {"name", Fill(Pick(kKinds, number), Machine(number).text)},
          {"thumbnail_url", number % 7 == 0 ? "" : PictureUrl({Art::Mecha, number, 272, 272})},
          {"price", Fill("{},{}00円（税込）", 1 + number % 8, number * 3 % 10)}};
}

// The last month, this one and the next. Any other that is asked for means this one.
Json Calendar(Call& call) {
  const int today = std::stoi(DateText(Now(), "yyyy")) * 12 + std::stoi(DateText(Now(), "M")) - 1;
  const int asked = call.Int("year") * 12 + call.Int("month") - 1;
  const int active = std::abs(asked - today) <= 1 ? asked : today;
  const Json months = Generate(3, [&](int place) -> Json {
    const int month = today + place - 2;
    return {{"year", std::to_string(month / 12)},
            {"month", std::to_string(month % 12 + 1)},
            {"is_active", month == active}};
  });

  Json days = Json::array();
  // Day 0 is not fixed yet.
  for (const int day : {7, 13, 22, 28, 0}) {
    const Json products =
        Generate(day % 3 == 1 ? 2 : 1, [&](int place) { return Product(active % 12 * 31 + day + place); });
    days.push_back({{"day", std::to_string(day)}, {"products", products}});
  }
  return {{"month_list", months}, {"calender", days}};
}

const Feature kRelatedServices([] {
  Switch("service_categories", 3);
  // Replaces the address of every service.
  Switch("service_link", "");
  Api("/relatedServices/categories", Categories);
  Api("/relatedServices/services", Services);
  Api("/productCalendars/calendar", Calendar);
  Route("/web/services", [](Call& call) {
    const int id = call.Int("id", 1);
    return Html(Layout(Pick(kServices, id - 1).name, Fill("<p>{}</p>", Paragraph(id))));
  });
});

}  // namespace
}  // namespace korvel::standin
