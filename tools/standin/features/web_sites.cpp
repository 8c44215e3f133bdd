#include "standin/world.h"

namespace korvel::standin {
namespace {

constexpr int kNoteMark = 101;

std::string Hero(int seed) {
  return Fill(R"(<img class="hero" width="640" src="{}">)", PictureUrl({Art::Scene, seed}));
}

// A long page with the anchors "#work1" to "#work5".
std::string Guide() {
  std::string body;
  for (int work = 1; work <= 5; ++work) {
    body += Fill("<h2 id=\"work{}\">{}</h2>{}<p>{}</p>", work, Work(work).text, Hero(500 + work), Paragraph(work));
  }
  return body + R"(<div class="list"><a id="glossary" href="/web/guide/glossary">用語集</a>
<a id="privacy" href="/info/privacy/">個人情報保護方針</a></div>)";
}

std::string Glossary() {
  std::string body;
  for (int entry = 1; entry <= 4; ++entry) {
    body += Fill("<div class=\"card\"><b>{}</b><p>{}</p></div>", Machine(entry).text, Paragraph(entry + 5));
  }
  return body;
}

Reply NoteTop(Call& call) {
  return Html(Layout("テシルスノート", Hero(512) + Fill(R"(<p>{}</p>
<div class="list"><a id="diary" href="/web/note/diary">制作日誌を読む</a></div><p id="agent" class="note">{}</p>)",
                                                        Paragraph(12), Escape(call.Header("user-agent")))));
}

const Feature kGuide([] {
  Page("/web/guide", "コルヴェル シリーズガイド", Guide());
  Page("/web/guide/glossary", "用語集", Glossary());
  Page("/info/privacy/", "個人情報保護方針",
       "<div class=\"card\"><p>お預かりした個人情報は、サービスの提供のためにのみ利用します。</p></div>");
});

// Sites that move on by themselves, as sites out there do: a single-page site that shows its next view in place, and
// pages that send the browser on to a site's home by script, by a refresh, and while they still load.
std::string Sites() {
  std::string body = R"html(<div class="list"><a id="views" href="/web/sites/views">画面を切り替えるサイト</a>
<a id="script" href="/web/sites/script">言語を選ぶページ</a><a id="refresh" href="/web/sites/refresh">移動のお知らせ</a>
<a id="at-once" href="/web/sites/at-once">すぐに移動するページ</a><a id="jump" href="#end">いちばん下へ</a></div>
<p><button id="forward" onclick="history.forward()">進む</button></p>)html";
  for (int paragraph = 21; paragraph <= 26; ++paragraph) body += Fill("<p>{}</p>", Paragraph(paragraph));
  return body + "<p id=\"end\">ここまでお読みいただき、ありがとうございました。</p>";
}

constexpr auto kViews = R"(<p id="view" class="card">画面 1</p><p><button id="next">次の画面へ</button></p><script>
const show = view => document.getElementById('view').textContent = '画面 ' + view;
document.getElementById('next').onclick = () => {
  const view = (history.state?.view ?? 1) + 1;
  history.pushState({view}, '', '?view=' + view);
  show(view);
};
addEventListener('popstate', () => show(history.state?.view ?? 1));
</script>)";

const Feature kSites([] {
  Page("/web/sites", "サイトめぐり", Sites());
  Page("/web/sites/views", "画面を切り替えるサイト", kViews);
  Page("/web/sites/script", "言語を選んでいます",
       "<p>日本語のページへ移動します。</p><script>addEventListener('load', () => "
       "setTimeout(() => location.assign('/web/sites/home'), 300))</script>");
  Page("/web/sites/refresh", "移動のお知らせ",
       "<meta http-equiv=\"refresh\" content=\"2; url=/web/sites/home\"><p>まもなくホームへ移動します。</p>");
  Page("/web/sites/at-once", "移動しています", "<script>location.assign('/web/sites/home')</script>");
  Page("/web/sites/home", "ホーム",
       R"(<div class="list"><a id="article" href="/web/sites/article">今月の特集</a></div>)");
  Page("/web/sites/article", "今月の特集", Fill("<p>{}</p>", Paragraph(27)));
});

// The note site, whose footer button carries a red mark until the user has been there.
const Feature kNote([] {
  Route("/web/note/", NoteTop);
  Page("/web/note/diary", "制作日誌", Hero(513) + Fill("<p>{}</p><p>{}</p>", Paragraph(13), Paragraph(14)));
  Amend("*", [](Call& call, Json&) {
    const bool isNew = !Contains(call.Mine("checked_marks"), kNoteMark);
    call.envelope["new_flags"].push_back({{"id", kNoteMark}, {"is_new", isNew}});
  });
  Api("/users/checkedUserRedMarks", [](Call& call) {
    for (const int id : call.Ints("ids")) {
      if (!Contains(call.Mine("checked_marks"), id)) call.Mine("checked_marks").push_back(id);
    }
    return Json::object();
  });
});

}  // namespace
}  // namespace korvel::standin
