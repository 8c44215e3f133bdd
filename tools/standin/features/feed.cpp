#include <numeric>

#include "standin/articles.h"
#include "standin/movies.h"

namespace korvel::standin {
namespace {

struct Banner {
  int type;
  std::string link;
  std::string text;
};

const Banner kPickupBanner{52, "", "イベントのチケット、申込受付中！"};
// One after each day, from the top.
const Banner kDayBanners[] = {{201, "2", "プラモデル特集"},
                              {51, "", "チェックインでおみやげを集めよう"},
                              {7, "0", "今日のミッションに挑戦"},
                              {401, "", "アーカイブで機体と人物を調べる"},
                              {601, "", "はじめてのコルヴェル"},
                              {502, "", "アニメ作品を年代順にチェック"},
                              {501, "", "ご意見・ご要望をお寄せください"},
                              {3, "0", "公式動画を毎日更新中"},
                              {10, "1", "全国ツアーのチケットはこちら"}};

// Article 102 is in the carousel, in the ranking and in its day.
const std::vector<int> kRecommended{102, 101, 104, 111, 122};
const std::vector<int> kCampaigns{103, 110, 115};

// The newest movies, which the first page also lists apart from their days.
constexpr int kNewMovies = 3;
// How many of the movies, from the newest on, belong to each day.
constexpr int kMoviesPerDay[] = {2, 0, 5, 0, 1};

Json BannerRecord(const Banner& banner, int place, int height) {
  return {{"image", PicturePath({Art::Banner, place, 670, height, banner.text})},
          {"place", place},
          {"type", banner.type},
          {"link_id", 0},
          {"text", banner.text},
          {"link_url", banner.link},
          {"open_date", DateText(Today() - 30 * kDay)},
          {"close_date", DateText(Today() + 30 * kDay)}};
}

void AddDayExtras(const Call& call, const std::string& date, Json& page) {
  const int daysAgo = static_cast<int>((Today() - ParseDate(date + " 00:00:00")) / kDay);
  if (daysAgo < std::ssize(kDayBanners))
    page["banners"].push_back(BannerRecord(kDayBanners[daysAgo], daysAgo + 1, 120));
  if (daysAgo >= std::ssize(kMoviesPerDay) || kMoviesPerDay[daysAgo] == 0) return;

  const int earlier = std::accumulate(kMoviesPerDay, kMoviesPerDay + daysAgo, 0);
  const Json movies = Generate(kMoviesPerDay[daysAgo], [&](int number) {
    Json movie = HomeMovie(call, earlier + number);
    movie["published_date"] = date;
    return movie;
  });
  page["date_movies"].push_back({{"date", date}, {"movies", movies}});
}

// `server set missing_entries true` sends lists with missing (null) entries, as a feed may: in the carousel after its
// first card and at its end, and in the place of the ranking's second.
void LeaveEntriesMissing(Json& articles) {
  if (!Setting("missing_entries")) return;
  Json& top = articles["top"];
  if (top.empty()) return;
  top.insert(top.begin() + 1, nullptr);
  top.push_back(nullptr);
  articles["rankings"][1] = nullptr;
}

// The blocks above the days, which only the first page fills; a later page sends them empty.
void AddFeatures(const Call& call, bool isFirst, Json& page) {
  const auto firstOnly = [isFirst](Json list) { return isFirst ? std::move(list) : Json::array(); };
  page["articles"].update({{"top", firstOnly(Articles(call, kRecommended))},
                           {"campaigns", firstOnly(Articles(call, kCampaigns))},
                           {"rankings", firstOnly(Articles(call, kMostRead))}});
  LeaveEntriesMissing(page["articles"]);
  page["pickup_banners"] = firstOnly(Json::array({BannerRecord(kPickupBanner, 0, 70)}));
  page["movies"] = firstOnly(Generate(kNewMovies, [&](int id) { return HomeMovie(call, id); }));
  page["live_movies"] = firstOnly(LiveMovies(call));
  if (isFirst && Setting("bad_live_time")) page["live_movies"][0]["live_start_time"] = "まもなく";
}

// A page that names a following page but holds nothing itself.
Json DaylessPage() {
  const std::string day = DateText(Today(), "yyyy/MM/dd");
  return {{"articles", Json::array()}, {"start", day}, {"next_since", day}, {"next_until", day}};
}

Json Feed(Call& call) {
  const bool dayless = Setting("dayless_feed");
  Json page = dayless ? DaylessPage() : PageOfDays(call, AllArticles(call));
  const Json days = page["articles"];
  page.update({{"articles", {{"date_articles", days}}},
               {"banners", Json::array()},
               {"date_movies", Json::array()},
               {"channel_master", Channels()},
               {"tessils_url", Setting("note") ? Url("/web/note/") : ""}});
  for (const Json& day : days) AddDayExtras(call, day["date"], page);
  AddFeatures(call, !dayless && !call.Has("start"), page);
  return page;
}

std::string ReleaseCalendar() {
  std::string body;
  for (int week = 1; week <= 8; ++week) {
    body += Fill("<div class=\"card\"><span class=\"chip\">{}</span><p>1/144スケール {}</p></div>",
                 DateText(Today() + week * 7 * kDay, "M月d日"), Machine(week).text);
  }
  return body;
}

const Feature kFeed([] {
  Page("/web/schedule", "発売カレンダー", ReleaseCalendar());
  Switch("bad_live_time", false);
  Switch("dayless_feed", false);
  Switch("missing_entries", false);
  Api("/homes/getArticles2", Feed);
});

}  // namespace
}  // namespace korvel::standin
