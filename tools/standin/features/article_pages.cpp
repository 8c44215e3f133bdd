/*
 * Renders an article as HTML for the user who asks, answers the app with it, and records what the
 * user does with its controls. Details is the main path: it loads the article and its comments,
 * has Body join the sections, and keeps the finished page in a map from which the as-given route
 * replays it. The endpoints registered at the end change per-user lists, and the section builders
 * read those same lists, so a new rendering shows the current state. Until getArticle has
 * delivered a body for an article, its as-given route answers 404.
 */
#include "standin/comments.h"

// An article's page, rendered for the user who asks, and what its controls do.
namespace korvel::standin {
namespace {

constexpr int kCommentsOnPage = 3;
constexpr auto kPublisher = "コルヴェルニュース";

// The reference leads to the user's own list, so what Apply adds or removes is what Offer sees at
// the next rendering.
Json& Applications(const Call& call) { return call.Mine("article_applications"); }

// Each article's page as the app was last given it, so that a bare web view can load the very same page.
std::map<int, std::string>& PagesAsGiven() {
  // The key is the article id alone, not the user: when two users open the same article, the later
  // rendering replaces the earlier one, marks included.
  static std::map<int, std::string> pages;
  return pages;
}
Json& Answered(const Call& call) { return call.Mine("answered_articles"); }

// The result is a CSS class. The script in Offer tests for this very word, so renaming it here
// alone would make that button send 0 in both states.
const char* On(bool isOn) { return isOn ? "on" : ""; }
std::string Icon(const char* name) { return Fill(R"(<span class="icon">{}</span>)", name); }

std::string Figure(Art art, int seed, const std::string& caption) {
  return Fill(R"(<figure><img src="{}" alt=""><figcaption class="note">{}</figcaption></figure>)",
              PictureUrl({art, seed}), caption);
}

std::string Heading(const Json& article) {
  std::string tags;
  for (const Json& tag : article["tags"]) tags += Fill(R"(<span class="chip">{}</span>)", tag);
  return Fill(R"({}<h1>{}</h1><div class="note">{}　{}編集部</div>)", tags, Escape(article["title"]),
              article["published_date"], kPublisher);
}

// Needs nothing but the id, which lets the publisher's route show the same text without any user's
// marks.
std::string Story(int id) {
  return Fill(R"(<p class="lead">{}</p><p>{}</p><h2>ここに注目</h2><p>{}</p>{}<p>{}</p>
<blockquote>「応援してくださる皆さんの想像を、少しだけ越えるものを届けたい」――制作スタッフ</blockquote>
<h2>これからの展開</h2><p>{}</p>{}<p>{}</p><h2>作品情報</h2>
<table><tr><th>作品</th><td>{}</td></tr><tr><th>登場人物</th><td>{}</td></tr><tr><th>登場機体</th><td>{}</td></tr></table>)",
              Paragraph(id), Paragraph(id + 1), Paragraph(id + 2),
              Figure(Art::Mecha, id + 2, "▲ " + Machine(id + 2).text), Paragraph(id + 3), Paragraph(id + 4),
              Figure(Art::Landscape, id, "▲ 『" + Work(id).text + "』より"), Paragraph(id + 5), Work(id).text,
              Character(id).text, Machine(id).text);
}

// One link of each kind that the app tells apart.
std::string Links() {
  // An anchor with href is followed by the web view itself. One that has only data-send is no
  // hyperlink in HTML terms and does nothing unless a script handles the tap.
  return Fill(R"(<h2>関連リンク</h2><div class="list"><a id="guide" href="{}">シリーズガイド</a>
<a id="glossary" data-send="appbridge:{}">用語集</a><a id="note" href="{}">テシルスノートの制作日誌</a>
<a id="outside" data-send="outside@{}">公式サイト（ブラウザで開く）</a></div>)",
              Url("/web/guide"), Url("/web/guide/glossary"), Url("/web/note/diary"), Url("/web/guide"));
}

std::string Reactions(const Call& call, const Json& article) {
  const int id = article["article_id"];
  // A negative article_like_count leaves the number blank. The Json around the empty text gives
  // both branches of the conditional one type. The on states come from the lists that switchLike
  // and switchFavorite change.
  return Fill(R"(<div class="reactions">
<button id="like" class="{}" data-send="articleLike@">{} いいね <span class="count">{}</span></button>
<button id="favorite" class="{}" data-send="favorite@">{}
<span class="when-off">保存する</span><span class="when-on">保存済み</span></button>
<button id="share" data-send="share@">{} シェア</button></div>)",
              On(Contains(LikedArticles(call), id)), Icon("favorite"),
              article["article_like_count"] < 0 ? Json("") : article["article_like_count"],
              On(Contains(BookmarkedArticles(call), id)), Icon("bookmark"), Icon("share"));
}

std::string Questionnaire(const Call& call, int id) {
  std::string choices;
  for (const char* scene : {"初めての出撃", "環の上の再会", "最後の約束"}) {
    choices += Fill(R"(<label><input type="radio" name="scene" value="{}">{}</label>)", scene, scene);
  }
  // The submitAnswers endpoint puts the id in this list, so a page rendered afterwards has its
  // button disabled.
  const bool isAnswered = Contains(Answered(call), id);
  // The raw string needs its html delimiter: the onclick text has a closing parenthesis directly
  // before a quote, which would end a plain raw string there.
  return Fill(R"html(<h2>読者アンケート</h2><div class="card"><h3>いちばん好きな場面は？</h3>{}
<h3>その理由（任意）</h3><input id="reason"><h3>読んでみたい特集（任意）</h3><input id="wish">
<button id="submit" onclick="submitAnswers()" {}>{}</button></div>)html",
              choices, isAnswered ? "disabled" : "", isAnswered ? "回答済みです" : "回答を送る");
}

std::string Offer(const Call& call, int id) {
  // The unary plus turns the script's boolean into a number: a button that is on sends
  // application@1, to withdraw, and one that is off sends application@0. The class is read at the
  // click, so it has to follow the user's state.
  return Fill(R"html(<h2>プレゼント</h2><div class="card"><p>描き下ろしポスターを、抽選で30名さまにお贈りします。</p>
<button id="apply" class="{}" onclick="send('application@' + +this.classList.contains('on'))">
<span class="when-off">応募する</span><span class="when-on">応募を取り消す</span></button>
<p class="note">当選のお知らせを受け取るには、<a id="settings" data-send="openSetting@">設定</a>で通知をオンにしてください。</p></div>)html",
              On(Contains(Applications(call), id)));
}

std::string Related(const Call& call, int id) {
  std::string rows;
  for (const int step : {1, 2}) {
    // Steps through the ids as a ring. The last article has offset kArticleCount - 1, so step 1
    // gives remainder 0, the first article. This relies on ids without gaps, and on at least three
    // articles, or an article would be listed as related to itself.
    const Json other = Article(call, kFirstArticleId + (id - kFirstArticleId + step) % kArticleCount);
    rows += Fill(R"(<a id="article-{}" data-send="articleId@{}"><img src="{}" alt=""><span>{}</span></a>)",
                 other["article_id"], other["article_id"], other["thumbnail_url"], Escape(other["title"]));
  }
  return Fill(R"(<h2>関連記事</h2><div class="list related">{}</div>)", rows);
}

// One word in kind selects everything: with "like" and number 2 the element id is like-2, the
// state comes from is_like, the count from like, and the message is like@ with the comment's id, 2
// and the count. A new kind therefore needs both fields in the comment.
std::string VoteButton(const Json& comment, int number, const std::string& kind, const char* icon) {
  return Fill(R"(<button id="{}-{}" class="{}" data-send="{}@{},{},{}">{} <span class="count">{}</span></button>)",
              kind, number, On(comment["is_" + kind]), kind, comment["id"], number, comment[kind], Icon(icon),
              comment[kind]);
}

std::string CommentCard(int articleId, const Json& comment, int number) {
  // A badge_id of 1 or more shows the badge, anything lower the picture of the rank.
  const std::string picture = comment[comment["badge_id"] >= 1 ? "badge_url" : "rank_url"];
  // Two numbers identify a card: number is its place on this page and forms the element ids, while
  // the comment's own id goes into the messages.
  return Fill(R"(<div class="comment" id="comment-{}"><div class="author" data-send="openuserprofile@{}">
<img src="{}" alt=""><div><b>{}</b><span class="note">{}</span></div></div><p>{}</p><div class="votes">
<button class="replies" data-send="detail@{},{}">{} {}</button>{}{}</div></div>)",
              number, comment["display_id"], Url("/cdn/" + picture), Escape(comment["name"]), comment["created"],
              Escape(comment["comment"]), articleId, comment["id"], Icon("chat_bubble_outline"), comment["res_count"],
              VoteButton(comment, number, "like", "thumb_up"), VoteButton(comment, number, "dislike", "thumb_down"));
}

std::string CommentArea(int id, const Json& comments) {
  const std::string heading = R"(<h2 id="comment">コメント</h2>)";
  // Returns before the cards are built, so a closed article shows neither existing comments nor
  // the button for all of them.
  if (id == kClosedArticle) return heading + R"(<p class="note">この記事はコメントを受け付けていません。</p>)";
  std::string cards;
  int number = 0;
  for (const Json& comment : ParentsOf(comments)) {
    // The number grows only for a card that is made, so deleted comments leave no gap and use up
    // no place. With delete_status 0, 1, 0, 0, 0 the first, third and fourth comments become cards
    // 1, 2 and 3, and the fifth is left out.
    if (comment["delete_status"] == 0 && number < kCommentsOnPage) cards += CommentCard(id, comment, ++number);
  }
  // Tests the cards and not the comments, so the notice also appears when all the parents are
  // deleted.
  if (cards.empty()) cards = R"(<div class="comment note"><p>コメントはまだありません。</p><br></div>)";
  return Fill(R"({}<div class="list">{}</div>
<button id="more" class="quiet" data-send="more@">コメントをすべて見る</button>)",
              heading, cards);
}

std::string Body(const Call& call, const Json& article, const Json& comments) {
  const int id = article["article_id"];
  const std::string extras = id == kShowcaseArticle ? Questionnaire(call, id) + Offer(call, id) : "";
  // The script stands last because an inline script runs as soon as it is parsed; further up it
  // would not find the elements that follow it.
  return Fill(R"(<img class="cover" src="{}" alt=""><article>{}{}{}{}</article>
<div class="ground"><div id="after">{}{}{}</div><footer class="site">© KORVEL PROJECT</footer></div><script>{}</script>)",
              article["thumbnail_url"], Heading(article), Story(id), Links(), Reactions(call, article), extras,
              Related(call, id), CommentArea(id, comments), SampleFile("article.js"));
}

// Besides the styles this carries the viewport line, so the kept page, which is this text followed
// by the body, has it as well.
std::string Style() {
  return Fill(R"(<meta name="viewport" content="width=device-width,initial-scale=1">{}<style>{}</style>)",
              LayoutStyle(), SampleFile("article.css"));
}

Json Details(Call& call) {
  const int id = ArticleId(call);
  call.Text("click_area");
  MarkRead(call, id);
  const Json article = Article(call, id);
  const Json comments = CommentsOn(call, id);
  // Two articles come without a body: kStyleOnlyArticle still sends its css, kExternalArticle
  // sends that empty too. Neither can be commented on, and neither is kept for the as-given route.
  const bool hasBody = id != kStyleOnlyArticle && id != kExternalArticle;
  // `server set nameless_site true` leaves the publisher unnamed, as some feeds do.
  const std::string siteName = Setting("nameless_site") ? "" : hasBody ? kPublisher : "月刊コルヴェル通信";
  Json details = {{"body", hasBody ? Body(call, article, comments) : ""},
                  {"css", id == kExternalArticle ? "" : Style()},
                  {"url", Url(Fill("/web/articles/{}", id))},
                  {"site_name", siteName},
                  {"can_write", hasBody && id != kClosedArticle},
                  {"was_write", HasOwnParent(comments)}};
  if (hasBody) PagesAsGiven()[id] = details["css"].get<std::string>() + details["body"].get<std::string>();
  // Copied unchanged, so a negative article_like_count reaches the app as it is, although
  // Reactions blanks it on the page.
  for (const char* key : {"title", "published_date", "comment_count", "article_like_count", "thumbnail_url"}) {
    details[key] = article[key];
  }
  return {{"article", details}};
}

Json Apply(Call& call) {
  const int id = call.Int("id");
  call.Int("type");
  // Cancelling is tested first; otherwise a user who has applied would be refused instead of
  // withdrawn. The refusal of a second application keeps each id in the list at most once.
  if (call.Int("is_cancel") == 1) {
    Remove(Applications(call), id);
  } else if (Contains(Applications(call), id)) {
    throw Refusal{122, Json::object()};
  } else {
    Applications(call).push_back(id);
  }
  return Json::object();
}

// Switches the request's article in `marked`, and reports `action` when it is now in.
bool SwitchMark(Call& call, Json& marked, const char* action) {
  const bool isOn = Toggle(marked, ArticleId(call));
  if (isOn) call.Report(action);
  return isOn;
}

const Feature kArticlePages([] {
  Switch("nameless_site", false);
  Api("/homes/getArticle", Details);
  Api("/homes/switchLike",
      [](Call& call) -> Json { return {{"is_like", SwitchMark(call, LikedArticles(call), "like")}}; });
  Api("/homes/switchFavorite",
      [](Call& call) -> Json { return {{"is_favorite", SwitchMark(call, BookmarkedArticles(call), "bookmark")}}; });
  Api("/homes/submitAnswers", [](Call& call) -> Json {
    call.Text("a1");
    // A repeated submission adds nothing but gets the same answer as the first.
    if (!Contains(Answered(call), ArticleId(call))) Answered(call).push_back(ArticleId(call));
    return {{"message", "ok"}};
  });
  Api("/accounts/sendApplication", Apply);
  // The same articles on their publisher's site, which `server set publisher_moved PATH` sends to PATH on another
  // site.
  Switch("publisher_moved", "");
  // Stops at the first id that is no article, so a gap in the ids would leave the later ones
  // without routes. The handlers capture id by value because they run after the loop has moved on.
  for (int id = kFirstArticleId; IsArticle(id); ++id) {
    Route(Fill("/web/articles/{}", id), [id](Call&) {
      // Read inside the handler, at each request, so a change of the switch applies without
      // registering the routes again.
      const std::string moved = Setting("publisher_moved");
      return moved.empty() ? Html(Layout(Headline(id), Story(id))) : Redirect(OtherSite(moved));
    });
    Route(Fill("/web/articles/{}/as-given", id), [id](Call&) {
      const auto page = PagesAsGiven().find(id);
      return page == PagesAsGiven().end() ? Reply{"text/plain", "not given yet", 404} : Html(page->second);
    });
  }
});

}  // namespace
}  // namespace korvel::standin
