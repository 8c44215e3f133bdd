// The ranks of past periods, the notice of a reset, and the beginner guide.
#include "standin/world.h"

namespace korvel::standin {
namespace {

constexpr int kPastPeriods = 25;

Json PastRank(int period) {
  Json user;
  SetRankPoints(user, period * 1'130 % (kRankCount * kPointsPerRank));
  Json rank = Rank(user["rank_id"]);
  rank.update({{"limit_date", period}, {"now_rank_point", user["now_rank_point"]}});
  return rank;
}

const Feature kRanks([] {
  Switch("rank_logs", kPastPeriods);
  // The home screen tells of a reset until the app has acknowledged it.
  Switch("rank_reset", false);
  OnSet("rank_points", [](const std::string& points) {
    for (Json& account : Accounts()) SetRankPoints(account["user"], std::stoi(points));
  });
  Api("/users/getRankLogs", [](Call&) -> Json {
    const int count = Setting("rank_logs");
    return {{"logs", Generate(count, [count](int number) { return PastRank(count + 1 - number); })}};
  });
  Amend("/homes/questionnaire", [](Call& call, Json& result) {
    if (Setting("rank_reset") && !call.Mine("saw_rank_reset", false)) result["before_rank"] = PastRank(kPastPeriods);
  });
  Api("/users/checkRankReset", [](Call& call) {
    call.Mine("saw_rank_reset") = true;
    return Json::object();
  });
  File("/cdn/orvix-api/image/lank_001.png", [] { return Draw({Art::Badge, 0, 192, 192, "1"}); });
});

const Fields kTopics{
    {"コルヴェルユポでできること",
     "ニュースや動画、マンガ、イベント情報まで、コルヴェルのすべてをこのアプリで楽しめます。"},
    {"ニュースを読もう", "ホームには毎日新しい記事が届きます。気に入った記事には、いいねやコメントを残しましょう。"},
    {"ミッションでポイントを貯めよう", "ミッションを達成するとポイントがもらえ、ランクが上がります。"},
    {"バッジと称号を集めよう", "実績の報酬で手に入れたバッジと称号は、プロフィールに飾れます。"},
    {"おみやげチェックインに出かけよう", "各地のスポットでチェックインすると、ご当地のおみやげを集められます。"},
    {"機種変更に備えよう", "ミレスソルヴァIDと連携しておくと、新しい端末にデータを引き継げます。"}};

Json& ReadTopics(Call& call) { return call.Mine("beginner_topics_read", {4, 5, 6}); }

const Feature kBeginnerGuide([] {
  Api("/homes/beginners", [](Call& call) -> Json {
    const auto topic = [&call](int id) -> Json {
      // Every entry is a page of the guide, opened by its id; none leads elsewhere.
      return {{"id", id},
              {"title", kTopics[id - 1].first},
              {"type", 0},
              {"link_url", ""},
              {"is_new", !Contains(ReadTopics(call), id)}};
    };
    return {{"beginners", Generate(static_cast<int>(kTopics.size()), topic)}};
  });
  Api("/homes/beginnerDetail", [](Call& call) -> Json {
    const int id = call.Int("id");
    if (id < 1 || id > std::ssize(kTopics)) throw Refusal{100};
    if (!Contains(ReadTopics(call), id)) ReadTopics(call).push_back(id);
    const auto& [title, text] = kTopics[id - 1];
    return {{"body",
             Fill("<h1>{}</h1><img class=\"hero\" src=\"{}\"><p>{}</p>", title, PictureUrl({Art::Scene, id}), text)},
            {"css", LayoutStyle()}};
  });
});

}  // namespace
}  // namespace korvel::standin
