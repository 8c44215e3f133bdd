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
// pages that send the browser on to a site's home by script, by a refresh, and while they still load. And sites whose
// own pages answer the user in other ways: in frames of the site's own, long after the tap, at every press and key, as
// the finger goes down, by stepping forward again on the user's back, or once they have written themselves anew.
std::string Sites() {
  std::string body = R"html(<div class="list"><a id="views" href="/web/sites/views">画面を切り替えるサイト</a>
<a id="script" href="/web/sites/script">言語を選ぶページ</a><a id="refresh" href="/web/sites/refresh">移動のお知らせ</a>
<a id="at-once" href="/web/sites/at-once">すぐに移動するページ</a><a id="framed" href="/web/sites/framed">枠のあるページ</a>
<a id="slow" href="/web/sites/slow">ゆっくり表示するサイト</a><a id="presses" href="/web/sites/presses">押すたびに記録するページ</a>
<a id="search" href="/web/sites/search">サイト内検索</a><a id="tabs" href="/web/sites/tabs">タブで切り替えるページ</a>
<a id="answers" href="/web/sites/answers">戻ると進み直すページ</a><a id="rewritten" href="/web/sites/rewritten">書き直すページ</a>
<a id="quick" href="/web/sites/article" onmousedown="location.assign(this.href)">押すとすぐ開く特集</a>
<a id="jump" href="#end">いちばん下へ</a></div>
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

// Three boxes of the site's own pages: a pick-up whose link opens the site's home in the whole view, a banner whose
// button sends the whole view to the feature, and a gallery whose link turns its page within the box, which the page
// around it then shows in its address. And notices that the page writes into boxes itself, one of them in a closed
// shadow root, whose links open the feature and the home in the whole view.
constexpr auto kFramed =
    R"(<style>iframe{display:block;width:100%;height:110px;margin:14px 0;border:0;border-radius:12px}</style>
<p>この囲みは、どれも同じサイトのページです。</p>
<iframe id="pickup" src="/web/sites/framed/pickup"></iframe><iframe id="banner" src="/web/sites/framed/banner"></iframe>
<iframe id="gallery" src="/web/sites/framed/gallery"></iframe><p id="shown" class="card" hidden></p>
<iframe id="notice"></iframe><div id="news"></div><script>
const write = (frame, href, text) => {
  const notice = frame.contentDocument;
  notice.open();
  notice.write(`<body style="margin:0;font:15px sans-serif"><a href="${href}" target="_top"
    style="display:flex;align-items:center;justify-content:center;height:100vh;background:#fff4d6;color:#333">
    ${text}</a></body>`);
  notice.close();
};
write(document.getElementById('notice'), '/web/sites/article', 'お知らせ：今月の特集を公開しました');
const news = document.getElementById('news').attachShadow({mode: 'closed'});
news.innerHTML = `<style>iframe{display:block;width:100%;height:110px;margin:14px 0;border:0;border-radius:12px}</style>
  <iframe></iframe>`;
write(news.querySelector('iframe'), '/web/sites/home', 'お知らせ：サイトのホームを新しくしました');
const show = picture => {
  const shown = document.getElementById('shown');
  shown.textContent = 'ギャラリー ' + picture + ' 枚目';
  shown.hidden = !picture;
};
addEventListener('message', event => {
  if (event.origin !== location.origin) return;
  history.pushState(null, '', '?gallery=' + event.data);
  show(event.data);
});
addEventListener('popstate', () => show(new URLSearchParams(location.search).get('gallery')));
</script>)";

// A page in one of those boxes, which it fills.
Reply Box(const std::string& body) {
  return Html(R"(<!DOCTYPE html><html lang="ja"><head><meta charset="utf-8">)" + LayoutStyle() +
              "<style>body{margin:0}.fill{display:flex;align-items:center;justify-content:center;height:100vh;"
              "margin:0;border-radius:0}</style></head><body>" +
              body + "</body></html>");
}

// The next view waits for its data, and the link for its visit to be counted, in a box of the site's own that its click
// turns, as on a slow connection; a box of live scores moves on by itself meanwhile.
constexpr auto kSlow = R"(<style>iframe{display:block;width:100%;height:60px;border:0;border-radius:12px}</style>
<iframe id="score" src="/web/sites/slow/score"></iframe><p id="view" class="card">画面 1</p><p id="status" class="note"></p>
<p><button id="next">次の画面へ</button></p><div class="list"><a id="tracked" href="/web/sites/article">今月の特集</a></div>
<iframe id="visits" src="/web/sites/slow/visits"></iframe>
<script>
const show = view => document.getElementById('view').textContent = '画面 ' + view;
document.getElementById('next').onclick = () => {
  document.getElementById('status').textContent = '読み込み中…';
  setTimeout(() => {
    const view = (history.state?.view ?? 1) + 1;
    history.pushState({view}, '', '?view=' + view);
    show(view);
    document.getElementById('status').textContent = '';
  }, 6000);
};
addEventListener('popstate', () => show(history.state?.view ?? 1));
document.getElementById('tracked').onclick = event => {
  event.preventDefault();
  const {href} = event.currentTarget;
  document.getElementById('visits').src = '/web/sites/slow/visits?visit=1';
  setTimeout(() => location.assign(href), 6000);
};
</script>)";

// Its score, which the box keeps in its own address.
constexpr auto kScore = R"(<p id="score" class="card fill">ライブ　0 - 0</p><script>
let goals = 0;
setInterval(() => {
  history.pushState(null, '', '?goals=' + ++goals);
  document.getElementById('score').textContent = 'ライブ　' + Math.ceil(goals / 2) + ' - ' + Math.floor(goals / 2);
}, 2000);
</script>)";

// Tabs that switch as the finger goes down on them, and keep the tab in the address.
constexpr auto kTabs = R"(<p><button id="tab1">あらすじ</button> <button id="tab2">登場人物</button></p>
<p id="panel" class="card">あらすじのページです。</p><script>
const panels = {1: 'あらすじのページです。', 2: '登場人物のページです。'};
const show = tab => document.getElementById('panel').textContent = panels[tab];
for (const tab of [1, 2]) {
  document.getElementById('tab' + tab).onmousedown = () => {
    history.pushState({tab}, '', '?tab=' + tab);
    show(tab);
  };
}
addEventListener('popstate', () => show(history.state?.tab ?? 1));
</script>)";

constexpr auto kPresses =
    R"(<p>このページは、画面が押されるたびに履歴を積みます。</p><p id="presses" class="card">0</p><script>
let presses = 0;
addEventListener('pointerdown', () => {
  history.pushState(null, '', '?press=' + ++presses);
  document.getElementById('presses').textContent = presses;
});
</script>)";

// Its next view, which a button shows; when the user steps back from it, the page steps forward to it again.
constexpr auto kAnswers = R"(<p id="view" class="card">画面 1</p><p><button id="next">次の画面へ</button></p><script>
const show = view => document.getElementById('view').textContent = '画面 ' + view;
document.getElementById('next').onclick = () => {
  history.pushState({view: 2}, '', '?view=2');
  show(2);
};
addEventListener('popstate', () => history.state ? show(2) : history.forward());
</script>)";

// Once loaded, it writes itself anew, which erases every listener of its document and window, and then records each
// press as the page of presses does.
constexpr auto kRewritten =
    R"(<p>このページは、読み込まれると自分を書き直し、画面が押されるたびに履歴を積みます。</p><p id="presses" class="card">0</p>
<script id="rewrite">
addEventListener('load', () => {
  document.getElementById('rewrite').remove();
  const page = '<!DOCTYPE html>' + document.documentElement.outerHTML;
  document.open();
  document.write(page.replace('</body>', `<script>
let presses = 0;
addEventListener('pointerdown', () => {
  history.pushState(null, '', '?press=' + ++presses);
  document.getElementById('presses').textContent = presses;
});
<\/script></body>`));
  document.close();
});
</script>)";

// Keeps what the user types in its address, as it types.
constexpr auto kSearch =
    R"(<p><input id="q" type="search" placeholder="キーワード"></p><p id="found" class="card" hidden></p>
<script>
const show = q => {
  document.getElementById('q').value = q;
  document.getElementById('found').textContent = '「' + q + '」の検索結果';
  document.getElementById('found').hidden = !q;
};
document.getElementById('q').oninput = event => {
  history.pushState(null, '', '?q=' + encodeURIComponent(event.target.value));
  show(event.target.value);
};
addEventListener('popstate', () => show(new URLSearchParams(location.search).get('q') ?? ''));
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
  Page("/web/sites/article", "今月の特集", Fill("<p id=\"feature\">{}</p>", Paragraph(27)));
  Page("/web/sites/framed", "枠のあるページ", kFramed);
  Route("/web/sites/framed/pickup", [](Call&) {
    return Box(R"(<a id="home" class="card fill" href="/web/sites/home" target="_top">サイトのホームへ</a>)");
  });
  Route("/web/sites/framed/banner", [](Call&) {
    return Box(R"(<button class="fill" onclick="top.location = '/web/sites/article'">今月の特集を読む</button>)");
  });
  Route("/web/sites/framed/gallery", [](Call&) {
    return Box(R"(<a id="next" class="card fill" href="/web/sites/framed/gallery/2">ギャラリー 1 枚目 ›</a>)");
  });
  Route("/web/sites/framed/gallery/2", [](Call&) {
    return Box(
        R"(<p class="card fill">ギャラリー 2 枚目</p><script>parent.postMessage('2', location.origin)</script>)");
  });
  Page("/web/sites/slow", "ゆっくり表示するサイト", kSlow);
  Route("/web/sites/slow/score", [](Call&) { return Box(kScore); });
  Route("/web/sites/slow/visits", [](Call& call) {
    return Box(Fill(R"(<p class="note fill">{}</p>)", call.Has("visit") ? "閲覧を記録しました" : "閲覧数"));
  });
  Page("/web/sites/presses", "押すたびに記録するページ", kPresses + Fill("<p>{}</p>", Paragraph(28)));
  Page("/web/sites/search", "サイト内検索", kSearch);
  Page("/web/sites/tabs", "タブで切り替えるページ", kTabs);
  Page("/web/sites/answers", "戻ると進み直すページ", kAnswers);
  Page("/web/sites/rewritten", "書き直すページ", kRewritten + Fill("<p>{}</p>", Paragraph(29)));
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
