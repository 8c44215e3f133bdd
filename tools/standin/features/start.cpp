#include "standin/pictures.h"
#include "standin/text.h"
#include "standin/world.h"

// The first run, the documents that it links to, and the questionnaires.
namespace korvel::standin {
namespace {

struct Interest {
  std::string word;
  Art art;
  int seed;
};
// Their ids count from 1.
const Interest kInterests[] = {
    {"アニメ", Art::Portrait, 1}, {"プラモデル", Art::Mecha, 2}, {"ゲーム", Art::Space, 3},
    {"イベント", Art::City, 4},   {"フィギュア", Art::Mecha, 7}, {"コミック", Art::Portrait, 6},
    {"音楽", Art::Portrait, 8},   {"グッズ", Art::Landscape, 5}, {"映画", Art::City, 13}};

Json InterestTags(Call&) {
  const auto tag = [](int id, const std::string& word) -> Json {
    return {{"id", id}, {"word", word}, {"gp_tag_id", Fill("recommend_{}", id)}, {"is_recommend", false}};
  };
  return {{"tags", Generate(std::size(kInterests), [&](int id) { return tag(id, kInterests[id - 1].word); })},
          {"recommend_tag", tag(100, "おすすめ")}};
}

// No call of its own ends the first run or accepts the first terms.
Json FinishFirstRun(Call& call) {
  call.Mine("interests") = call.Ints("ids");
  call.Account().update({{"is_tutorial", false}, {"terms_version", Setting("terms_version")}});
  return Json::object();
}

Json AcceptTerms(Call& call) {
  call.Account()["terms_version"] = Setting("terms_version");
  return {{"message", "更新しました。"}};
}

Json RegisterBirthday(Call& call) {
  call.Account().update({{"birthday", call.Text("birthday")}, {"is_birthday_entered", true}});
  return Json::object();
}

Reply ConsentForm(Call& call) {
  return Html(Layout("データの利用について", Fill(R"(<p>ミレスソルヴァIDに登録された情報を、次の目的で利用します。</p>
<div class="card"><h3>サービスの改善</h3><p>個人を特定しない形で集計し、機能や記事の改善に役立てます。</p>
<h3>おすすめの表示</h3><p>興味に合わせて、記事や商品、イベントをご案内します。</p></div>
<p class="note">同意しない場合も、アプリはそのままご利用いただけます。</p>
<form action="{}"><input type="hidden" name="ticket" value="{}">
<button id="accept" name="consent" value="1">同意する</button>
<button id="decline" name="consent" value="0" class="quiet">同意しない</button></form>)",
                                                  Url("/web/Accounts/consentRequest"), Escape(call.Text("ticket")))));
}

Reply RecordConsent(Call& call) {
  Json* account = FindAccount("consent_ticket", call.Text("ticket"));
  if (!account) throw Failure{101};
  (*account)["consents"] = Json::array({{{"consent_type", 1}, {"consent_flg", call.Int("consent") != 0}}});
  return Html(Layout("ご回答ありがとうございました", "<p>アプリに戻ります。</p>"));
}

const Feature kFirstRun([] {
  Api("/tutorials/getRecommendTags", InterestTags);
  Api("/tutorials/recommend", FinishFirstRun);
  Api("/users/updateUserTermVer", AcceptTerms);
  Api("/users/registerBirthDay", RegisterBirthday);
  for (int id = 0; const Interest& interest : kInterests) {
    Content(Fill("RecommendThumbnail/011-01_favorite{}.png", ++id),
            [&interest] { return Draw({interest.art, interest.seed, 320, 360}); });
  }

  Api("/tutorials/agreement", [](Call& call) -> Json {
    const std::string ticket = Fill("{}-{}", call.User()["display_id"], Now());
    call.Account()["consent_ticket"] = ticket;
    return {{"url", Url("/web/consent?ticket=" + ticket)}};
  });
  Api("/tutorials/agreementResult", [](Call& call) -> Json { return {{"consents", call.Account()["consents"]}}; });
  Route("/web/consent", ConsentForm);
  Route("/web/Accounts/consentRequest", RecordConsent);
});

void Document(const std::string& path, const std::string& title, const Fields& clauses) {
  std::string body;
  for (int number = 0; const auto& [heading, text] : clauses) {
    body += Fill("<h2>第{}条（{}）</h2><p>{}</p>", ++number, heading, text);
  }
  Page(path, title, body + "<p class=\"note\">2025年4月1日 改定</p>");
}

const Feature kDocuments([] {
  Document("/web/terms", "利用規約",
           {{"適用", "本規約は、コルヴェル ファンアプリをご利用になるすべての方に適用されます。"},
            {"アカウント", "アカウントは初回の起動時に作られます。第三者に譲ったり、貸したりすることはできません。"},
            {"禁止事項", "他の方を傷つける投稿、位置情報の偽装、運営を妨げる行為を禁止します。"},
            {"変更と終了", "本アプリの内容は、事前にお知らせしたうえで変更または終了することがあります。"}});
  Document("/web/privacy", "プライバシーポリシー",
           {{"取得する情報", "端末の識別子、アプリの利用履歴、および許可をいただいた場合の位置情報を取得します。"},
            {"利用目的", "取得した情報は、サービスの提供と改善、お問い合わせへの対応に利用します。"},
            {"第三者への提供", "法令に基づく場合を除き、同意なく第三者に提供することはありません。"}});
  Document("/web/point-terms", "ポイントプログラム規約",
           {{"ポイントの付与", "ミッションの達成やアンケートへの回答に応じて、ポイントを付与します。"},
            {"ランク", "ランクは獲得したポイントに応じて決まり、期間ごとに見直されます。"},
            {"失効", "アカウントを削除すると、すべてのポイントは失効します。換金はできません。"}});
  Page("/web/contact", "お問い合わせ",
       "<div class=\"card\"><p>受付時間は平日の10時から17時までです。ユーザーIDを添えてご連絡ください。</p></div>");
  Page("/web/account-deletion", "アカウント削除のお申し込み",
       "<div class=\"card\"><p>お申し込みから30日以内に、アカウントとすべてのデータを削除します。</p></div>");
  Page("/web/official", "コルヴェル公式サイト",
       Fill("<img class=\"hero\" src=\"{}\"><p>新しい公式サイトを準備中です。</p>", PictureUrl({Art::Space, 2})));
});

// The questionnaire of each type has the type as its id: 1 and 3 have pictures, 3 and 4 take one answer.
constexpr int kQuestionnaireTypes = 4;
constexpr int kChoiceCount = 4;
constexpr int kQuestionnairePoints = 30;

Json Questionnaire(int type) {
  static const char* const kQuestions[] = {"立体化してほしい機体を\n教えてください", "よく使う機能を教えてください",
                                           "いちばん好きな\nキャラクターは誰ですか？",
                                           "アプリの使い心地はいかがですか？"};
  static const char* const kFeatures[] = {"ニュース", "動画", "アーカイブ", "おみやげチェックイン"};
  static const char* const kRatings[] = {"とても満足", "満足", "ふつう", "不満"};
  static const int kFreeAreaTypes[] = {0, 2, 2, 1};
  const auto choice = [type](int id) -> Json {
    const std::string texts[] = {Machine(id).text, kFeatures[id - 1], Character(id).text, kRatings[id - 1]};
    return {{"id", id}, {"text", texts[type - 1]}, {"image", type % 2 == 1 ? Fill("choice{}-{}.png", type, id) : ""}};
  };
  return {{"questionary_id", type},
          {"type", type},
          {"text", kQuestions[type - 1]},
          {"image", type == 2 ? "banner.png" : ""},
          {"free_area_type", kFreeAreaTypes[type - 1]},
          {"free_area_discription", kFreeAreaTypes[type - 1] == 2 ? "選んだ理由（必須）" : "ご意見（任意）"},
          {"free_area_default", "自由にご記入ください"},
          {"skip_enabled", type != 3},
          {"get_point", kQuestionnairePoints},
          {"items", Generate(kChoiceCount, choice)}};
}

Json NextQuestionnaire(Call& call) {
  const int type = Setting("questionnaire");
  const bool isDue = type >= 1 && type <= kQuestionnaireTypes && !Contains(call.Mine("questionnaires_done"), type);
  // Without a reset the past rank is blank; the ranks feature fills it in.
  Json pastRank = Rank(1);
  pastRank.update({{"limit_date", 0}, {"now_rank_point", 0}});
  return {{"questionary", isDue ? Questionnaire(type) : Blank(Questionnaire(1))}, {"before_rank", Blank(pastRank)}};
}

// The answer is the bare base record, without "result".
Json CloseQuestionnaire(Call& call) {
  call.Mine("questionnaires_done").push_back(call.Int("questionary_id"));
  return nullptr;
}

Json Answer(Call& call) {
  if (call.Ints("ids").empty()) throw Refusal{100};
  call.Report("questionnaire");
  return CloseQuestionnaire(call);
}

// `server set questionnaire TYPE` offers that one until it is answered or skipped.
const Feature kQuestionnaires([] {
  Switch("questionnaire", 0);
  Api("/homes/questionnaire", NextQuestionnaire);
  Api("/homes/answer", Answer);
  Api("/homes/skipAnswer", CloseQuestionnaire);
  Content("Questionnaires/banner.png", [] { return Draw({Art::Banner, 4, 840, 280, "ユーザーアンケート"}); });
  for (int id = 1; id <= kChoiceCount; ++id) {
    Content(Fill("Questionnaires/choice1-{}.png", id), [id] { return Draw({Art::Mecha, id, 400, 320}); });
    Content(Fill("Questionnaires/choice3-{}.png", id), [id] { return Draw({Art::Portrait, id, 400, 320}); });
  }
});

}  // namespace
}  // namespace korvel::standin
