#include "standin/world.h"

#include <QUuid>

namespace korvel::standin {
namespace {

const Name kWorks[] = {{"星環機兵コルヴェル", "せいかんきへいこるゔぇる"},
                       {"コルヴェル 蒼穹の残響", "こるゔぇるそうきゅうのざんきょう"},
                       {"コルヴェル外伝 灰の航路", "こるゔぇるがいでんはいのこうろ"},
                       {"星環機兵コルヴェル 黎明篇", "せいかんきへいこるゔぇるれいめいへん"},
                       {"劇場版コルヴェル 遠雷の都", "げきじょうばんこるゔぇるえんらいのみやこ"},
                       {"コルヴェル 氷海の灯台守", "こるゔぇるひょうかいのとうだいもり"},
                       {"ちびコルヴェル整備日誌", "ちびこるゔぇるせいびにっし"},
                       {"コルヴェル 双月のワルツ", "こるゔぇるそうげつのわるつ"}};

const Name kCharacters[] = {{"ハルカゼ・トウリ", "はるかぜとうり"},     {"ミオネ・サザナミ", "みおねさざなみ"},
                            {"ガレオ・ヴァンツ", "がれおゔぁんつ"},     {"リセル・アマギリ", "りせるあまぎり"},
                            {"クオン・シラハネ", "くおんしらはね"},     {"エダ・ノルヴィカ", "えだのるゔぃか"},
                            {"ジンタ・ホムラザカ", "じんたほむらざか"}, {"ユノハ・ケステル", "ゆのはけすてる"},
                            {"オルド・バレンカ", "おるどばれんか"},     {"セナリ・ツキシロ", "せなりつきしろ"},
                            {"ティルダ・モーゼン", "てぃるだもーぜん"}, {"ナギト・ウルシバラ", "なぎとうるしばら"},
                            {"フィオ・ランタナ", "ふぃおらんたな"}};

const Name kMachines[] = {{"コルヴェル・アーク", "こるゔぇるあーく"},
                          {"ヴェルダイン", "ゔぇるだいん"},
                          {"シグルーダ改", "しぐるーだかい"},
                          {"コルヴェル・ノクス", "こるゔぇるのくす"},
                          {"ガルモント重装型", "がるもんとじゅうそうがた"},
                          {"ハヤブネ弐式", "はやぶねにしき"},
                          {"オルテシオン", "おるてしおん"},
                          {"ラズヴェイル", "らずゔぇいる"},
                          {"バルナーク砲戦型", "ばるなーくほうせんがた"},
                          {"ミズチバネ", "みずちばね"},
                          {"コルヴェル・ソレイユ", "こるゔぇるそれいゆ"},
                          {"ゼルカトル", "ぜるかとる"},
                          {"トルヴァ偵察型", "とるゔぁていさつがた"}};

const Name kPlaces[] = {
    {"星環ミュージアム", "せいかんみゅーじあむ"},       {"汐見台ドック", "しおみだいどっく"},
    {"コルヴェルベース青葉", "こるゔぇるべーすあおば"}, {"天穹ホール", "てんきゅうほーる"},
    {"月ノ浦展望公園", "つきのうらてんぼうこうえん"},   {"第七格納庫カフェ", "だいななかくのうこかふぇ"},
    {"灯台守シアター", "とうだいもりしあたー"}};

// Fills in the names that belong to `number`.
std::string WithNames(std::string text, int number) {
  const std::pair<std::string, const Name&> names[] = {
      {"$W", Work(number)}, {"$C", Character(number)}, {"$M", Machine(number)}, {"$P", Place(number)}};
  for (const auto& [mark, name] : names) {
    for (size_t at; (at = text.find(mark)) != text.npos;) text.replace(at, mark.size(), name.text);
  }
  return text;
}

Json NewUser(int number, const std::string& name) {
  Json user = {{"display_id", std::to_string(100'000'000 + number * 7'919)},
               {"pseudonym", Fill("KV{}", 40'000'000 + number * 104'729)},
               {"name", name},
               {"app_ver", Setting("app_ver")},
               {"links", Json::array()},
               {"is_open_activity", true},
               {"paid_coin", 0},
               {"free_coin", 0},
               {"dwex_point", 0},
               {"ticket_count", 0},
               {"master_badge_id", -1},
               {"master_badge_name", ""},
               {"master_badge_url", ""},
               {"master_award_id1", 0},
               {"master_award_name1", ""},
               {"master_award_url1", ""},
               {"master_award_id2", 0},
               {"master_award_name2", ""},
               {"master_award_url2", ""},
               {"master_conjunction_id", 0},
               {"master_conjunction_text", ""}};
  SetRankPoints(user, 0);
  return user;
}

Json NewOtherUser(int number) {
  static const std::string kNames[] = {
      "あおぞら整備班", "ミナト",   "ノクス推し", "しろがね", "週末モデラー", "こはる", "<b>Tetsu</b>_07",
      "灰の旅人",       "ゆずぽん", "星見るネコ", "",         "かげろう"};
  static const std::string kTitles[] = {"蒼穹", "整備士", "歴戦", "エース", "星環", "語り部"};
  Json user = NewUser(number, Pick(kNames, number - 1));
  SetRankPoints(user, number * 1'370 % (kRankCount * kPointsPerRank));
  user["is_open_activity"] = number % 5 != 0;
  if (number % 3 == 0) return user;
  const int badge = number % 6 + 1;
  const int title = number % 3 * 2;
  user.update({{"master_badge_id", badge},
               {"master_badge_name", Machine(badge).text + "バッジ"},
               {"master_badge_url", PicturePath({Art::Badge, badge, 192, 192})},
               {"master_award_id1", title + 1},
               {"master_award_name1", Pick(kTitles, title)},
               {"master_award_url1", AwardPicture(title + 1, Pick(kTitles, title))},
               {"master_conjunction_id", 1},
               {"master_conjunction_text", "の"},
               {"master_award_id2", title + 2},
               {"master_award_name2", Pick(kTitles, title + 1)},
               {"master_award_url2", AwardPicture(title + 2, Pick(kTitles, title + 1))}});
  return user;
}

std::string RandomId() { return QUuid::createUuid().toString(QUuid::Id128).toStdString(); }

}  // namespace

// An object by guid, so that adding an account moves no other.
Json& Accounts() { return Saved("accounts", Json::object()); }

Json* FindAccount(const std::string& key, const Json& value) { return FindBy(Accounts(), key, value); }

Json& CreateAccount() {
  constexpr int kFirstNumber = 101;
  const bool returning = Setting("account") == "returning";
  const std::string guid = RandomId();
  Json account = {{"guid", guid},
                  {"token", RandomId()},
                  {"user", NewUser(kFirstNumber + static_cast<int>(Accounts().size()), returning ? "ソラノ" : "")},
                  {"login_count", returning ? 5 : 0},
                  {"is_tutorial", !returning},
                  {"is_birthday_entered", returning},
                  {"consents", Json::array()},
                  {"terms_version", returning ? Setting("terms_version") : Json("0.0.0")}};
  return Accounts()[guid] = std::move(account);
}

std::string RenewToken(Json& account) { return account["token"] = RandomId(); }

const Json& OtherUsers() {
  static const Json users = Generate(12, NewOtherUser);
  return users;
}

bool HasWithdrawn(const std::string& displayId) { return OtherUsers().back()["display_id"] == displayId; }

Json Rank(int id) {
  static const std::string kClasses[] = {"ブロンズ", "シルバー", "ゴールド", "プラチナ"};
  const int rankClass = (id - 1) / 3;
  const int level = (id - 1) % 3 + 1;
  return {{"rank_id", id},
          {"rank_name", Fill("{}{}", Pick(kClasses, rankClass), level)},
          {"rank_url", PicturePath({Art::Badge, rankClass, 192, 192, std::to_string(level)})}};
}

std::string AwardPicture(int id, const std::string& title) { return PicturePath({Art::Label, id, 240, 64, title}); }

void SetRankPoints(Json& user, int points) {
  const int id = std::clamp(points / kPointsPerRank + 1, 1, kRankCount);
  user.update(Rank(id));
  user["now_rank_point"] = points;
  user["base_rank_point"] = (id - 1) * kPointsPerRank;
  user["next_rank_point"] = id < kRankCount ? id * kPointsPerRank : 0;
}

const Name& Work(int number) { return Pick(kWorks, number); }
const Name& Character(int number) { return Pick(kCharacters, number); }
const Name& Machine(int number) { return Pick(kMachines, number); }
const Name& Place(int number) { return Pick(kPlaces, number); }

std::string Headline(int number) {
  static const std::string kHeadlines[] = {"『$W』最新話の場面写真とあらすじを公開！",
                                           "1/144スケール「$M」が新登場、本日より予約受付スタート",
                                           "$Pで特別展の開催が決定！ 設定画200点を初公開",
                                           "【インタビュー】$Cはこうして生まれた――制作陣が語る舞台裏",
                                           "『$W』オリジナルサウンドトラックの配信が始まりました",
                                           "「$M」徹底解説　武装と開発の歴史をたどる",
                                           "$Cの誕生日を記念した描き下ろしグッズが登場",
                                           "『$W』全話一挙配信が今週末に決定",
                                           "実物大「$M」の夜間ライトアップ、$Pで今夜から",
                                           "今週の作例：「$M」をウェザリングで仕上げる",
                                           "ファン投票の結果発表！ 名場面の第1位は$Cのあの一言",
                                           "『$W』新章のキービジュアルが解禁",
                                           "$Pに期間限定メニューが登場、来場特典も",
                                           "コミック版『$W』最新刊は来月発売",
                                           "はじめてのコルヴェル　『$W』を3分でおさらい",
                                           "完成品フィギュア「$M」の彩色見本をチェック",
                                           "『$W』上映会レポート　満員の会場に拍手が響く"};
  return WithNames(Pick(kHeadlines, number), number);
}

std::string Paragraph(int number) {
  static const std::string kParagraphs[] = {
      "『$W』の舞台は、惑星を取り巻く巨大な環の上に人々が暮らす時代。辺境の整備士だった$Cは、遺跡で眠っていた機体と出会"
      "い、故郷を守るための旅に出る。",
      "「$"
      "M」は、長距離の単独行動を想定して開発された機体だ。肩の装甲には放熱板を兼ねた可動翼を備え、大気圏の内外を問わず"
      "高い機動性を発揮する。",
      "会場となる$"
      "Pには、初期の設定画や絵コンテなど貴重な資料が並ぶ。最後の展示室では、劇中の操縦席を実物大で再現した撮影"
      "コーナーも楽しめる。",
      "制作陣がいちばん時間をかけたのは、$"
      "Cが初めて空を見上げる場面だという。「台詞のない十秒で、この世界の広さを伝えたかっ"
      "た」と当時を振り返る。",
      "今回の立体化では関節の構造を一から見直し、劇中の印象的な構えを無理なく再現できるようになった。色分けも細かく、組"
      "み立"
      "てるだけで設定に近い仕上がりになる。",
      "物語はいよいよ後半へ。離ればなれになった仲間たちがそれぞれの答えを胸に集まり、「$"
      "M」は最後の出撃を迎える。今後の続報"
      "にもぜひ注目してほしい。"};
  return WithNames(Pick(kParagraphs, number), number);
}

}  // namespace korvel::standin
