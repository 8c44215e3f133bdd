// The schedule banners above the footer, and the popups.
#include <sstream>

#include "standin/articles.h"

namespace korvel::standin {
namespace {

constexpr int kBeginnerGuide = 601;

// The type says what kind of place the link opens and the target gives its argument, empty where
// the type needs none.
struct Link {
  int type = 0;
  std::string target;
  std::string caption;
};

std::vector<Link> SampleBanners() {
  return {{8, Fill("{}", kFirstArticleId + 2), "最新情報をチェック！"},
          {52, "", "ファンイベント 参加受付中"},
          {kBeginnerGuide, "", "はじめての方へ　初心者ガイド"},
          {7, "0", "デイリーミッション開催中"},
          {5, "1,25", "アーカイブに新キャラクター登場"},
          {102, Url("/web/campaign"), "夏のキャンペーン特設サイト"}};
}

std::vector<Link> SamplePopups() {
  return {{8, Fill("{}", kFirstArticleId), "新作アニメ 制作決定"},
          {102, Url("/web/campaign"), "夏のキャンペーン開催中"},
          {-1, "", "いつもありがとうございます"}};
}

// A switch holds "sample", "none", or links such as "8=101 52 102=https://example.com/".
std::vector<Link> LinksOf(const std::string& key, std::vector<Link> samples) {
  // For "8=101 52" the first word gives type 8 and target "101", the second type 52 and an empty
  // target.
  const std::string setting = Setting(key);
  if (setting == "sample") return samples;
  std::vector<Link> links;
  std::istringstream words(setting == "none" ? "" : setting);
  for (std::string word; words >> word;) {
    // The first equals sign splits the word, so later ones stay in an address. Words are split at
    // white space, so a target cannot contain any.
    const size_t equals = word.find('=');
    // Parsing stops at the equals sign. A word that does not begin with a number makes std::stoi
    // throw.
    const int type = std::stoi(word);
    links.push_back({type, equals == std::string::npos ? "" : word.substr(equals + 1), Work(type).text});
  }
  return links;
}

Json ScheduleBanners() {
  Json banners = Json::array();
  for (int place = 1; const Link& link : LinksOf("schedule_banners", SampleBanners())) {
    // Places start at 1, so a setting of 0 matches no banner. An expired one closed yesterday.
    const bool isOver = Setting("expired_banner") == place;
    // Braced lists are evaluated from left to right, so the picture gets the same place as the
    // record before place++ moves on. Reading place after that entry would give the next banner's
    // number.
    banners.push_back({{"image", PicturePath({Art::Banner, place, 1077, 168, link.caption})},
                       {"place", place++},
                       {"type", link.type},
                       {"link_id", 0},
                       {"text", link.caption},
                       {"link_url", link.target},
                       {"open_date", DateText(Today() - 7 * kDay)},
                       {"close_date", DateText(Today() + (isOver ? -1 : 14) * kDay)}});
  }
  return banners;
}

// A popup is known by its id and period, so these do not follow the clock.
Json Popups() {
  Json popups = Json::array();
  for (int id = 1; const Link& link : LinksOf("popups", SamplePopups())) {
    // The picture must come before id++ here too, or it would be drawn with the next popup's id.
    popups.push_back({{"img", PicturePath({Art::Poster, id, 720, 900, link.caption})},
                      {"id", id++},
                      {"start", "2025/06/01 00:00:00"},
                      {"end", "2025/08/31 23:59:59"},
                      {"type", link.type},
                      {"link", link.target}});
  }
  return popups;
}

// True until the user's first checkRedMark. The reference lets that call write the saved value.
Json& ShowsBeginnerBanner(const Call& call) { return call.Mine("show_beginner_banner", true); }

const Feature kBannersAndPopups([] {
  Switch("schedule_banners", "sample");
  // The place, from 1, of a banner whose period is over.
  Switch("expired_banner", 0);
  Switch("popups", "none");
  // Adds to the answer of the home feed, so the banners and popups need no call of their own.
  Amend("/homes/getArticles2", [](Call& call, Json& result) {
    result["schedule_banners"] = ScheduleBanners();
    result["show_beginner_banner"] = ShowsBeginnerBanner(call);
    result["pop_ups"] = Popups();
  });
  Api("/homes/checkRedMark", [](Call& call) -> Json {
    // The next home feed of this user then carries false.
    ShowsBeginnerBanner(call) = false;
    // The declared return type turns nullptr into a JSON null.
    return nullptr;
  });
  Page("/web/campaign", "夏のキャンペーン", "<div class=\"card\"><p>" + Paragraph(3) + "</p></div>");
});

}  // namespace
}  // namespace korvel::standin
