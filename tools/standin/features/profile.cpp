// The profile with its badges and titles, the passbook, and the pages of the settings and the help.
#include "standin/honours.h"
#include "standin/world.h"

namespace korvel::standin {
namespace {

constexpr int kWithdrawn = 117;
constexpr int kNotOwned = 100;
constexpr int kLogsPerPage = 20;

const Name kAwards[kAwardCount] = {{"蒼穹", "そうきゅう"}, {"整備士", "せいびし"},     {"歴戦", "れきせん"},
                                   {"エース", "エース"},   {"星環", "せいかん"},       {"語り部", "かたりべ"},
                                   {"7番機", "7ばんき"},   {"ROOKIE", "ROOKIE"},       {"★新星", "★しんせい"},
                                   {"旅人", "たびびと"},   {"灯台守", "とうだいもり"}, {"読書家", "どくしょか"},
                                   {"不屈", "ふくつ"},     {"開拓者", "かいたくしゃ"}};

Json Conjunctions() {
  return {{{"id", 1}, {"text", "の"}}, {{"id", 2}, {"text", "と"}}, {{"id", 3}, {"text", "を継ぐ"}}};
}

// The first `count` badges or awards, earned over the last weeks.
Json Earned(const std::string& key, int count) {
  return Generate(count, [&](int id) -> Json { return {{key, id}, {"created", DateText(Now() - (30 - id) * kDay)}}; });
}

bool IsReturning() { return Setting("account") == "returning"; }
Json& OwnBadges(Call& call) { return call.Mine("badges", Earned("master_badge_id", IsReturning() ? 3 : 0)); }
Json& OwnAwards(Call& call) { return call.Mine("awards", Earned("master_award_id", IsReturning() ? 9 : 0)); }

void Grant(Json& owned, const std::string& key, int id) {
  if (!FindBy(owned, key, id)) owned.push_back({{key, id}, {"created", DateText(Now())}});
}

Json BadgesOf(Call& call) {
  const std::string displayId = call.Text("display_id", "");
  if (displayId.empty() || call.User()["display_id"] == displayId) return OwnBadges(call);
  if (HasWithdrawn(displayId)) throw Refusal{kWithdrawn};
  return Earned("master_badge_id", 6);
}

Json UserInfo(Call& call) {
  return {{"user", call.User()},
          {"master_term_of_service_version", Setting("terms_version")},
          {"user_term_of_service_version", call.Account()["terms_version"]},
          {"qr", Setting("qr") ? Fill("korvel-member:{}", call.User()["pseudonym"]) : ""},
          {"is_application", Setting("is_application")},
          {"alive_rank_history", Setting("alive_rank_history")}};
}

// A field that is left out takes off what is worn.
Json SetBadge(Call& call) {
  const int id = call.Int("master_badge_id", -1);
  if (call.Has("master_badge_id") && !FindBy(OwnBadges(call), "master_badge_id", id)) throw Refusal{kNotOwned};
  const Json badge = id > 0 ? Badge(id) : Json{{"name", ""}, {"url", ""}};
  call.User().update(
      {{"master_badge_id", id}, {"master_badge_name", badge["name"]}, {"master_badge_url", badge["url"]}});
  if (id > 0) call.Report("set_badge");
  // The call answers with the profile, as "/users/getUserInfo" does.
  return UserInfo(call);
}

Json SetAwards(Call& call) {
  Json worn;
  for (const std::string slot : {"1", "2"}) {
    const std::string key = "master_award_id" + slot;
    const int id = call.Int(key, 0);
    if (call.Has(key) && !FindBy(OwnAwards(call), "master_award_id", id)) throw Refusal{kNotOwned};
    worn[key] = id;
    worn["master_award_name" + slot] = id > 0 ? Award(id)["name"] : Json("");
    worn["master_award_url" + slot] = id > 0 ? AwardPicture(id, Award(id)["name"]) : "";
  }
  const Json words = Conjunctions();
  const Json* word = FindBy(words, "id", call.Int("master_conjunction_id", 0));
  if (call.Has("master_conjunction_id") && !word) throw Refusal{kNotOwned};
  worn["master_conjunction_id"] = word ? (*word)["id"] : Json(0);
  worn["master_conjunction_text"] = word ? (*word)["text"] : Json("");
  call.User().update(worn);
  call.Report("set_award");
  return {{"message", "称号を設定しました。"}};
}

const Feature kProfile([] {
  Switch("qr", true);
  Switch("is_application", false);
  Switch("alive_rank_history", true);
  Api("/users/getUserInfo", UserInfo);
  Api("/users/getBadges", [](Call& call) -> Json {
    return {{"master_badges", Generate(kBadgeCount, Badge)},
            {"user_badges", BadgesOf(call)},
            {"missions", Json::array()},
            {"groups", Json::array()}};
  });
  Api("/users/setBadge", SetBadge);
  Api("/users/getAwards", [](Call& call) -> Json {
    return {{"master_awards", Generate(kAwardCount, Award)},
            {"master_conjunctions", Conjunctions()},
            {"user_awards", OwnAwards(call)},
            {"missions", Json::array()}};
  });
  Api("/users/setAwards", SetAwards);
});

Json PointLog(const std::string& title, int points, Time time) {
  return {{"title", title}, {"point", points}, {"created", DateText(time, "yyyy/MM/dd HH:mm")}};
}

Json PastPointLog(int number) {
  static const std::pair<std::string, int> kLines[] = {
      {"チェックイン", 50},        {"ログインボーナス", 10}, {"記事を3本読む", 20},     {"動画を見る", 20},
      {"アンケートへの回答", 100}, {"ログインボーナス", 10}, {"コメントを投稿する", 30}};
  const Time time = Today() - number * (kDay - 37 * kMinute);
  if (number == 3) return PointLog("オリジナル壁紙と交換", -300, time);
  if (number == 6) return PointLog("配信開始記念キャンペーン", 1500, time);
  return PointLog(Pick(kLines, number).first, Pick(kLines, number).second, time);
}

// The newest first.
Json& PointLogs(Call& call) {
  return call.Mine("point_logs", Generate(IsReturning() ? Setting("point_logs").get<int>() : 0, PastPointLog));
}

void UpdateBalance(Call& call) {
  int balance = 0;
  for (const Json& log : PointLogs(call)) balance += log["point"].get<int>();
  call.User().update({{"free_coin", balance}, {"dwex_point", balance}});
}

const Feature kPassbook([] {
  // How many lines a returning user's passbook starts with, and how many make a page.
  Switch("point_logs", 45);
  Switch("point_logs_per_page", kLogsPerPage);
  OnAction([](Call& call, const std::string& action) {
    if (action == "login") UpdateBalance(call);
  });
  Api("/users/getPointLogs", [](Call& call) -> Json {
    const int perPage = Setting("point_logs_per_page");
    return {{"dwex_point", call.User()["free_coin"]},
            {"logs", PageOf(PointLogs(call), call.Int("page"), perPage)},
            {"page", call.Int("page")},
            {"max", PageCount(PointLogs(call), perPage)}};
  });
  Api("/users/getPaymentLogs", [](Call& call) -> Json {
    return {{"paid_coin", call.User()["paid_coin"]},
            {"free_coin", call.User()["free_coin"]},
            {"logs", Json::array()},
            {"page", call.Int("page")},
            {"max", 1}};
  });
});

std::string Cards(const Fields& entries) {
  std::string body;
  for (const auto& [heading, text] : entries)
    body += Fill("<div class=\"card\"><b>{}</b><p>{}</p></div>", heading, text);
  return body;
}

const Feature kSupport([] {
  Amend("/homes/getArticles2", [](Call&, Json& result) { result["show_beginners"] = true; });
  Api("/users/submitRequest", [](Call& call) -> Json {
    call.Mine("requests").push_back({{"category", call.Int("category")}, {"body", call.Text("body")}});
    call.Report("request");
    return {{"message", "ご要望を受け付けました。"}};
  });
  Page("/web/accounts/license", "ライセンス",
       Cards({{"Qt", "GNU Lesser General Public License, version 3"},
              {"OpenSSL", "Apache License 2.0"},
              {"libqrencode", "GNU Lesser General Public License, version 2.1"},
              {"libzip", "BSD 3-Clause License"},
              {"Noto Fonts", "SIL Open Font License 1.1"},
              {"Material Design Icons", "Apache License 2.0"}}));
  Page("/web/quov/about", "ミレスソルヴァIDとの連携",
       Cards({{"データを引き継げます", "機種を変更しても、ランクやバッジをそのまま使えます。"},
              {"イベントに応募できます", "チケットの応募には連携が必要です。"}}));
  Page("/web/quov/portal", "ミレスソルヴァID", Cards({{"登録情報", "メールアドレスやパスワードを変更できます。"}}));
  Page("/web/fund", "資金決済法に基づく表示", Cards({{"前払式支払手段", "現在、コインの販売は行っておりません。"}}));
  Page("/web/specified", "特定商取引法に基づく表示", Cards({{"販売事業者", "コルヴェルユポ運営事務局"}}));
  Page("/web/tessils", "テシルス",
       Cards({{"つくる楽しさを、みんなで", "作品の投稿や制作記録を楽しめるサービスです。"}}));
  Page("/web/accounts/other_contact", "その他のお問い合わせ",
       R"(<p>商品やサービスについては、各窓口へお問い合わせください。</p>
<div class="list">
<a id="video" href="/web/support/video">映像作品について</a>
<a id="music" href="/web/support/music">音楽商品について</a>
<a id="toy" href="/web/support/toy">玩具・プラモデルについて</a>
<a id="game" href="/web/support/game">ゲームについて</a>
<a id="amusement" href="/web/support/amusement?language=ja">アミューズメント機器について</a>
<a id="tessils" href="/web/tessils">テシルスについて</a>
<a id="news" href="/web/support/news">公式ニュースサイトについて</a>
<a id="mail" href="mailto:support@korvel.example">メールで問い合わせる</a>
<a id="phone" href="tel:0000000000">電話で問い合わせる</a></div>
<a class="button quiet" id="top" href="/web/accounts/other_contact#top">ページの先頭へ</a>)");
});

}  // namespace

Json EarnedBadges(Call& call) { return BadgesOf(call); }

Json Badge(int id) {
  return {{"id", id},
          {"name", Machine(id).text + "バッジ"},
          {"ruby", Machine(id).kana + "ばっじ"},
          {"url", PicturePath({Art::Badge, id, 192, 192})}};
}

Json Award(int id) { return {{"id", id}, {"name", Pick(kAwards, id - 1).text}, {"ruby", Pick(kAwards, id - 1).kana}}; }

void GrantBadge(Call& call, int id) { Grant(OwnBadges(call), "master_badge_id", id); }

void GrantAward(Call& call, int id) { Grant(OwnAwards(call), "master_award_id", id); }

void BookPoints(Call& call, const std::string& title, int points) {
  Json& logs = PointLogs(call);
  logs.insert(logs.begin(), PointLog(title, points, Now()));
  UpdateBalance(call);
}

}  // namespace korvel::standin
