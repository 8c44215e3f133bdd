/*
 * Serves three lists, infos, mails and threads, which share one mechanism: a Kind pairs a function
 * that makes a row from its id with a length taken from a setting and a list of read ids kept for
 * each caller. List requests go through Page, and requests for a single item go through Open,
 * which also marks it as read and so lowers the count that NewCount reports. The rows themselves
 * are computed on demand from the id. Thread replies are the exception: they are stored for the
 * caller, so that SendResponse can add to them and ThreadPage can show them.
 */
#include "standin/world.h"

// Announcements, personal notifications and threads with the operator. Each kind counts its ids from 1, newest first.
namespace korvel::standin {
namespace {

constexpr int kPageSize = 10;
constexpr int kRepliesPerPage = 5;
constexpr auto kOperator = "コルヴェル運営チーム";
constexpr auto kStoreHost = "store.korvel.example";

// The static keeps the first value it is given, so the dates of all rows stay put even if Today
// later moves on.
const Time& Launch() {
  static const Time launch = Today();
  return launch;
}
std::string Stamp(Time time) { return DateText(time, "yyyy/MM/dd HH:mm"); }
// Each id goes back two more days, while the added hours vary only between 34 and 42, so a higher
// id is always older. Id 1 lies 48 - 39 = 9 hours before Launch, id 2 lies 96 - 35 = 61 hours
// before it.
std::string Created(int id) { return Stamp(Launch() - id * 2 * kDay + (34 + id * 5 % 9) * kHour); }

const Fields kInfos{
    {"メンテナンス実施のお知らせ",
     "サービス向上のため、深夜2時から5時までメンテナンスを行います。この間はアプリをご利用いただけません。"},
    {"夏のログインキャンペーン開催！", "期間中は毎日のログインでもらえるポイントが2倍になります。"},
    {"アプリをアップデートしました", "記事の表示を速くし、リマインダーを使いやすくしました。"},
    {"一部の動画が再生できない不具合について", "現在は復旧しております。ご迷惑をおかけし、申し訳ございませんでした。"},
    {"おみやげチェックインに新しいスポットを追加しました", "お近くにお越しの際は、ぜひチェックインしてみてください。"},
    {"利用規約の一部改定について", "コメント機能に関する項目を、より分かりやすい表現に改めました。"},
    {"運営を装ったメッセージにご注意ください", "運営チームがパスワードをお尋ねすることはありません。"},
    {"アーカイブに設定資料を追加しました", "機体とキャラクターの設定画を、新たに公開しています。"},
    {"お問い合わせ窓口の休業日について", "休業中にいただいたお問い合わせには、翌営業日から順にお返事します。"}};

// There are more infos than texts, so the nine texts come round again: id 10 has the same title as
// id 1, with a different date.
Json Info(int id) {
  return {{"id", id},
          {"title", Pick(kInfos, id - 1).first},
          {"body", Pick(kInfos, id - 1).second},
          {"created", Created(id)}};
}

Json Mail(int id) {
  // The remainder runs from 0 to 4, so OtherUsers must hold at least five users.
  const Json& user = OtherUsers()[id % 5];
  const Json kinds[] = {
      {{"type", 0},
       {"title", "公式ストアで予約受付が始まりました"},
       {"url", Fill("https://{}/items/{}", kStoreHost, id)}},
      {{"type", 10002},
       {"title", Fill("{}さんにフォローされました", user["name"])},
       {"display_id", user["display_id"]}},
      {{"type", 10003}, {"title", "フレンドからおみやげが届きました"}},
      {{"type", 2}, {"title", Fill("『{}』の新着動画を公開しました", Work(id).text)}},
      {{"type", 5}, {"title", Fill("{}でチェックインできるようになりました", Place(id).text)}},
      {{"type", 3}, {"title", Fill("コミック『{}』の最新話を公開しました", Work(id).text)}},
      {{"type", 4}, {"title", Fill("アーカイブに「{}」を追加しました", Machine(id).text)}},
      {{"type", 1}, {"title", "今週の注目ニュースをチェックしましょう"}},
      {{"type", 0}, {"title", "アンケートご協力のお願い"}, {"url", Url("/web/announcements/detail")}}};
  Json mail = Pick(kinds, id - 1);
  // Id 10 comes round to the first kind and keeps its type 0, but its url is a text that is no
  // address.
  if (id == 10) mail.update({{"title", "春のセールは終了しました"}, {"url", "coming soon"}});
  // Id 11 keeps the type 10002 of the second kind; only the title and the user it points to
  // change.
  if (id == 11)
    mail.update({{"title", "コメントに返信がありました"}, {"display_id", OtherUsers().back()["display_id"]}});
  mail.update({{"id", id}, {"created", Created(id)}});
  return mail;
}

// The defaults let a topic in the table stop after its text: it then has no replies and is open
// for answers.
struct Topic {
  std::string title;
  std::string text;
  int replies = 0;
  bool locked = false;
};

// The topic with 12 replies fills more than one page at five a page, the third is the locked one,
// and those without a number start with no replies.
const Topic kTopics[] = {
    {"プレゼント当選のお知らせ",
     "キャンペーンへのご応募ありがとうございました。抽選の結果、ご当選となりました。お受け取りのご希望を、このメッセー"
     "ジへの"
     "返信でお知らせください。"},
    {"動画の再生についてのお問い合わせ", "お問い合わせありがとうございます。再生が止まるときの状況を教えてください。",
     12},
    {"ポイントの付与が完了しました", "反映が遅れていたポイントを付与しました。通帳をご確認ください。", 2, true},
    {"イベントのご来場について", "当日は開演の30分前までに、受付でチケット画面をご提示ください。", 2},
    {"ご要望ありがとうございます", "お寄せいただいたご意見は、今後の改善の参考にいたします。"},
    {"ニックネームについてのお願い", "個人を特定できる情報は、ニックネームに含めないようお願いいたします。"},
    {"コルヴェルユポへようこそ", "ご登録ありがとうございます。ご不明な点は、このメッセージへの返信でお尋ねください。"}};

// The user's and the operator's, in turn.
const std::string kReplies[] = {
    "ご連絡ありがとうございます。確認してみます。", "お手数をおかけします。何かあればお知らせください。",
    "教えていただいた手順を試してみました。", "ご確認ありがとうございます。担当者に申し伝えます。"};

Json Thread(int id) {
  const Topic& topic = Pick(kTopics, id - 1);
  return {
      {"id", id}, {"title", topic.title}, {"body", topic.text}, {"is_lock", topic.locked}, {"created", Created(id)}};
}

// The values are sent to the app as each row's category, so their order must not change.
enum Category { kImportant = 1, kRelatedServices, kManagementThreads, kPersonalNotifications };

// Every row of the lists carries the same keys; a kind leaves out those it has no use for.
Json Row(Json made, Category category) {
  // The defaults come first and the update lays the made row over them, so a key that the kind
  // sets wins and one that it leaves out keeps its blank value.
  Json row = {{"id", 0},         {"title", ""},      {"body", ""},    {"type", 0},        {"url", ""},
              {"is_new", false}, {"is_lock", false}, {"created", ""}, {"display_id", ""}, {"category", category}};
  row.update(made);
  return row;
}

// One of the three lists. Its length is the switch `name`; its first rows are new until the caller has read them.
struct Kind {
  // Serves both as the name of the setting that holds the length and, after "read_", as the key of
  // the caller's read ids.
  std::string name;
  Json (*row)(int id);
  int unread;
  Category category;

  int Count() const { return Setting(name); }
  // Returns a reference to the stored list, which is what lets Open add to it.
  Json& Read(const Call& call) const { return call.Mine("read_" + name); }

  Json Rows(const Call& call) const {
    return Generate(Count(), [&](int id) {
      Json made = Row(row(id), category);
      // With unread at 3, rows 1 to 3 start as new; once row 2 has been opened, only 1 and 3 are.
      made["is_new"] = id <= unread && !Contains(Read(call), id);
      return made;
    });
  }
  Json Page(const Call& call, int page) const { return PageOf(Rows(call), page, kPageSize); }

  // The row that the request's `field` names, which is read from now on.
  Json Open(const Call& call, const std::string& field) const {
    const int id = call.Int(field);
    // Checked before the read list is touched, so a refused id is never recorded as read.
    if (id < 1 || id > Count()) throw Refusal{100, {{"message", "お知らせが見つかりません。"}}};
    if (!Contains(Read(call), id)) Read(call).push_back(id);
    // This is the bare row, without the blank keys or the category that Row adds. A caller that
    // needs those must wrap it, as the getMail endpoint does.
    return row(id);
  }
};

// The three lists have to stand above kAnnouncements, which uses their names when it registers the
// switches.
const Kind kInfoList{"infos", Info, 2, kImportant};
const Kind kMailList{"mails", Mail, 3, kPersonalNotifications};
const Kind kThreadList{"threads", Thread, 1, kManagementThreads};

Json AllLists(Call& call) {
  return {{"appInfos", kInfoList.Page(call, 1)},  {"appInfoNum", kInfoList.Count()},
          {"mails", kMailList.Page(call, 1)},     {"mailNum", kMailList.Count()},
          {"threads", kThreadList.Page(call, 1)}, {"threadNum", kThreadList.Count()}};
}

// Counts over the full lists, not just their first pages. With the default lengths, a caller who
// has opened nothing gets 2 + 3 + 1 = 6.
int NewCount(const Call& call) {
  int count = 0;
  for (const Kind& kind : {kInfoList, kMailList, kThreadList}) {
    for (const Json& row : kind.Rows(call)) count += row["is_new"].get<bool>();
  }
  return count;
}

// The related services carry their address in the body.
Json TypeInfos(Call& call) {
  // Type 1 is kImportant; any other type gets the three rows of related services, which are never
  // new.
  if (call.Int("type") == 1) return kInfoList.Page(call, call.Int("page"));
  const Json services = Generate(3, [](int id) -> Json {
    return Row({{"id", id},
                {"title", Fill("『{}』公式サイトを更新しました", Work(id).text)},
                {"body", Url("/web/announcements/detail")},
                {"created", Created(id)}},
               kRelatedServices);
  });
  return PageOf(services, call.Int("page"), kPageSize);
}

Json InfoPage(Call& call) {
  Json info = kInfoList.Open(call, "info_id");
  const int id = info["id"];
  std::string page = Layout(info["title"], Fill(R"(<p class="note">{}</p><img class="hero" src="{}">
<p>いつもコルヴェルユポをご利用いただき、ありがとうございます。</p><div class="card"><p>{}</p></div>
<a class="button" id="detail" href="{}">詳しく見る</a>
<p class="note">ご不明な点は<a id="mail" href="mailto:support@korvel.example">サポート窓口</a>までお問い合わせください。</p>)",
                                                info["created"], PictureUrl({Art::Scene, id, 640, 280}),
                                                Pick(kInfos, id - 1).second, Url("/web/announcements/detail")));
  const std::string style = LayoutStyle();
  // Moves the style sheet out of the page and into its own field. The text of LayoutStyle must
  // occur unchanged in what Layout returns: otherwise find yields npos and erase throws.
  info.update({{"body", page.erase(page.find(style), style.size())}, {"css", style}});
  return {{"info", info}};
}

// Newest first.
Json& Replies(const Call& call, int id) {
  // The made-up replies are the starting value of the caller's stored list; SendResponse later
  // puts real ones in front of them.
  const int count = Pick(kTopics, id - 1).replies;
  return call.Mine(Fill("thread_replies_{}", id), Generate(count, [=](int age) -> Json {
                     // Age 1 is the newest reply and turn 0 the oldest. With 12 replies, age 1 is
                     // turn 11 and age 12 is turn 0. Even turns are the user's, which matches the
                     // alternation in kReplies as long as that table has an even number of texts.
                     const int turn = count - age;
                     return {{"own", turn % 2 == 0},
                             {"body", Pick(kReplies, turn)},
                             {"created", Stamp(ParseDate(Created(id) + ":00") + (turn + 1) * 47 * kMinute)}};
                   }));
}

// Name and body are escaped because a reply's text comes straight from a request and would
// otherwise be read as markup. The pre-wrap style keeps its line breaks visible.
std::string Bubble(const std::string& name, const Json& message, bool own) {
  return Fill(R"(<div class="card {}" style="{}"><b>{}</b> <span class="note">{}</span>
<p style="margin-top:4px;white-space:pre-wrap">{}</p></div>)",
              own ? "own" : "operator", own ? "margin-left:36px;background:#dfecfd" : "margin-right:36px", Escape(name),
              message["created"], Escape(message["body"]));
}

Json ThreadPage(Call& call) {
  Json mail = kThreadList.Open(call, "thread_id");
  const int id = mail["id"];
  mail.update({{"name", kOperator}, {"is_new", false}, {"sent_admin_time", Created(id)}});
  const Json& replies = Replies(call, id);
  // The operator's message heads every page; only the replies below it are divided into pages.
  std::string body = Bubble(kOperator, mail, false);
  if (!replies.empty()) body += "<h2>返信（新しい順）</h2>";
  for (const Json& reply : PageOf(replies, call.Int("page"), kRepliesPerPage)) {
    body += Bubble(reply["own"] ? "あなた" : kOperator, reply, reply["own"]);
  }
  body += Fill(R"(<p class="note"><a href="{}">メッセージのご利用について</a></p>)", Url("/web/announcements/detail"));
  return {{"mail", mail},
          {"res_mail_count", replies.size()},
          {"body", Layout(mail["title"], body)},
          {"page", call.Int("page")},
          {"max", PageCount(replies, kRepliesPerPage)}};
}

Json SendResponse(Call& call) {
  // Open refuses an unknown thread and marks a known one as read, even if the reply itself is then
  // refused.
  const Json thread = kThreadList.Open(call, "thread_id");
  if (thread["is_lock"] || call.Text("comment").empty()) throw Refusal{100};
  Json& replies = Replies(call, thread["id"]);
  // Goes in at the front because the list is kept newest first. Replies has already filled the
  // list by now, so the made-up ones are still there behind it.
  replies.insert(replies.begin(), Json{{"own", true}, {"body", call.Text("comment")}, {"created", Stamp(Now())}});
  return {{"message", "送信しました。"}};
}

const Feature kAnnouncements([] {
  // Fixes the date here, at registration, rather than at the first request that needs it.
  Launch();
  Switch(kInfoList.name, 25);
  Switch(kMailList.name, 25);
  // Seven is also the number of topics, so by default no thread repeats another's text.
  Switch(kThreadList.name, 7);

  // Adds the count of new rows and a link to the store to another endpoint's answer.
  Amend("/homes/getArticles2", [](Call& call, Json& result) {
    result["new_info_count"] = NewCount(call);
    result["group_sites"].push_back(
        {{"name", "コルヴェル公式ストア"}, {"domain", kStoreHost}, {"memo", "グッズと限定版の公式通販"}});
  });
  Api("/homes/getInfos", AllLists);
  Api("/homes/isNewInfo", [](Call& call) -> Json { return {{"new_info_count", NewCount(call)}}; });
  Api("/homes/getTypeInfos", TypeInfos);
  Api("/homes/getInfo", InfoPage);
  Api("/homes/getMails", [](Call& call) -> Json { return {{"mails", kMailList.Page(call, call.Int("page"))}}; });
  Api("/homes/getMail",
      [](Call& call) -> Json { return {{"mail", Row(kMailList.Open(call, "mail_id"), kPersonalNotifications)}}; });
  Api("/homes/getThreads", [](Call& call) -> Json { return {{"mails", kThreadList.Page(call, call.Int("page"))}}; });
  Api("/homes/getThread", ThreadPage);
  Api("/homes/sendResponse", SendResponse);
  Page("/web/announcements/detail", "コルヴェルユポからのご案内",
       "<div class=\"card\"><p>" + Paragraph(1) + "</p></div>");
});

}  // namespace
}  // namespace korvel::standin
