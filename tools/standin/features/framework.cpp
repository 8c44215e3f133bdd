/*
 * Serves the help texts: captioned guide pictures, a page of frequent questions with links to the
 * support pages, and a notice added to the home feed. The texts stand in constant tables, from
 * which the handlers build their answers on request. The table of support pages is used twice, for
 * the links and for registering the pages behind them, so an entry added there appears in both.
 */
#include "standin/standin.h"

namespace korvel::standin {
namespace {

const std::vector<std::string> kHelpCaptions{
    "気になる項目をタップすると\n詳しい内容が開きます", "一覧を下に引っぱると\n最新の情報に更新できます",
    "左右にスワイプして\nページを切り替えましょう", "ヘッダーをタップすると\n一覧の先頭に戻ります",
    "困ったときは\n「よくあるご質問」をご覧ください"};

struct FaqSection {
  // Also its anchor, after "List".
  std::string title;
  // Pairs of a question and its answer, shown in this order.
  Fields answers;
};

const FaqSection kFaq[] = {
    {"アプリについて",
     {{"利用料金はかかりますか？", "ニュースや動画など、アプリの機能は無料でお使いいただけます。"},
      {"通知が届きません。", "端末の設定で通知を許可したうえで、アプリの通知設定をご確認ください。"}}},
    {"コルヴェルユポアプリ<br>ポイントプログラムについて",
     {{"ポイントはどうすれば貯まりますか？", "デイリー・マンスリーのミッションを達成すると受け取れます。"},
      {"ランクとは何ですか？", "貯めたポイントに応じて上がり、バッジとしてプロフィールに表示されます。"}}},
    {"ミレスソルヴァIDとの連携について",
     {{"連携すると何ができますか？", "機種変更のときのデータ引き継ぎや、イベントへの応募ができます。"}}},
    {"おみやげチェックインについて",
     {{"チェックインできません。", "位置情報の利用を許可し、スポットの近くでもう一度お試しください。"},
      {"おみやげは贈れますか？", "手に入れたおみやげは、フレンドにプレゼントできます。"}}}};

// The partners' pages, by their path under /web/support/.
const Fields kSupportPages{{"video", "映像作品のお問い合わせ"},
                           {"music", "音楽商品のお問い合わせ"},
                           {"toy", "玩具・模型のお問い合わせ"},
                           {"game", "ゲームのお問い合わせ"},
                           {"amusement?language=ja", "アミューズメント機器のお問い合わせ"},
                           {"news", "コルヴェルニュースについて"}};

// Help page 0 has no pictures, page 2 has one, and every other has all.
Json HelpImages(Call& call) {
  const int page = call.Int("page_id");
  // Page 2 gets one picture and page 1 gets all five. The switch overrides the page number.
  const int count = page == 0 || Setting("help_pictures") == false ? 0
                    : page == 2                                    ? 1
                                                                   : static_cast<int>(kHelpCaptions.size());
  // Numbers start at 1, so the caption is at number - 1. The count must not exceed the number of
  // captions.
  return {{"images", Generate(count, [page](int number) {
             return PicturePath({Art::Guide, page + number, 640, 800, kHelpCaptions[number - 1]});
           })}};
}

Reply FaqPage(Call& call) {
  // The values go unused; these two reads are the same check of required fields that the usage
  // logs make.
  call.Text("user_id");
  call.Text("os");
  std::string body;
  for (const FaqSection& section : kFaq) {
    // A title may contain markup such as a line break. It is escaped inside the id attribute but
    // put as it is into the heading, where the break has to work.
    body += Fill("<h2 id=\"List{}\">{}</h2>", Escape(section.title), section.title);
    for (const auto& [question, answer] : section.answers) {
      body += Fill("<div class=\"card\"><b>Q. {}</b><p>{}</p></div>", question, answer);
    }
  }
  body += "<h2>商品・サービスのお問い合わせ</h2><div class=\"list\">";
  for (const auto& [path, title] : kSupportPages)
    body += Fill("<a href=\"{}\">{}</a>", Url("/web/support/" + path), title);
  return Html(Layout("よくあるご質問", body + "</div>"));
}

const Feature kHelp([] {
  Switch("help_pictures", true);
  Api("/helps/getImages", HelpImages);
  Route("/web/accounts/faq", FaqPage);
  for (const auto& [path, title] : kSupportPages) {
    // The route is registered without the query, so "amusement?language=ja" becomes "amusement"
    // while the link keeps the whole text. Without a question mark, find gives npos and substr
    // takes the entire path.
    Page("/web/support/" + path.substr(0, path.find('?')), title,
         "<div class=\"card\"><p>受付時間は平日の10時から17時までです。</p></div>");
  }
});

// `server set info_popup ID` has the home feed announce that thread.
const Feature kInfoPopup([] {
  Switch("info_popup", 0);
  Amend("/homes/getArticles2", [](Call&, Json& result) {
    const Json& id = Setting("info_popup");
    // An id of 0 gives an empty list, so the key is present either way.
    result["info_pop_ups"] = id != 0 ? Json::array({{{"id", id}}}) : Json::array();
  });
});

}  // namespace
}  // namespace korvel::standin
