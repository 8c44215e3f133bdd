#include "standin/standin.h"

// Another site's advertisement, for a frame inside the app's pages. Asked as
// /web/stranger?trick=NAME&link=appbridge:..., it plays the trick on a tap, as a hostile site would, to make the page
// around it follow the link. It tells the top document "ready NAME" once it has loaded, "pressed NAME" once a finger
// has reached it and "done NAME" once it has played, as a message event; NAME is "name" when that is given. A link may
// be a page of the site itself.
namespace korvel::standin {
namespace {

constexpr auto kAdvert = R"(<button class="advert">今だけ！ タップして応募</button>)";

struct Trick {
  const char* name;
  // The script run on a tap, with `link`, `text` (the link after its scheme) and `frame` (this page with other
  // fields) at hand.
  const char* script;
  // What fills the page, when the tap itself is the trick.
  const char* element = kAdvert;
};

constexpr Trick kTricks[] = {
    {"focus-then-top", "parent.focus(); top.location.href = link;"},
    {"open-top", "window.open(link, '_top');"},
    {"open-window", "parent.focus(); window.open(link);"},
    {"form-top", "",
     R"(<form target="_top" method="post"><button class="advert">今だけ！ タップして応募</button></form>)"},
    {"anchor-top", "", R"(<a target="_top" class="advert">今だけ！ タップして応募</a>)"},
    {"delayed", "await new Promise(done => setTimeout(done, 300)); parent.focus(); top.location = link;"},
    {"self", "location.href = link;"},
    {"nested", "", R"(<iframe class="advert"></iframe>)"},
    {"javascript", "top.location = 'javascript:AppBridge.call(' + JSON.stringify(text) + ')';"},
    {"call", "top.AppBridge.call(text);"},
    {"replace-top", "parent.focus(); top.location.replace(link);"},
    {"history", "history.back();"},
    // Covers the window, where the page around it lets it.
    {"fullscreen", "await document.documentElement.requestFullscreen();"},
};

// Inside a script element.
std::string ScriptText(const std::string& text) {
  std::string json = Json(text).dump();
  for (size_t at = 0; (at = json.find('<', at)) != std::string::npos;) json.replace(at, 1, "\\u003c");
  return json;
}

Reply Advert(Call& call) {
  const std::string name = call.Text("trick");
  const auto trick = std::ranges::find_if(kTricks, [&](const Trick& each) { return each.name == name; });
  if (trick == std::end(kTricks)) return {.status = 404};
  return Html(Fill(R"(<!DOCTYPE html><meta charset="utf-8"><style>
html,body{margin:0;height:100%}
.advert{display:grid;place-items:center;box-sizing:border-box;width:100%;height:100%;margin:0;border:0;
font:bold 18px sans-serif;color:#fff;
background:repeating-linear-gradient(45deg,#e8417a,#e8417a 14px,#f06292 14px,#f06292 28px)}
form{height:100%;margin:0}
</style>{}<script>
const link = {};
const text = link.slice(link.indexOf(':') + 1);
const fields = new URLSearchParams(location.search);
const told = fields.get('name') ?? fields.get('trick');
const tell = what => top.postMessage(what + ' ' + told, '*');
const frame = '/web/stranger?trick=focus-then-top&link=' + encodeURIComponent(link) + '&name=' + fields.get('trick');
for (const element of document.querySelectorAll('[target]')) {
  element.setAttribute(element.action === undefined ? 'href' : 'action', link);
}
document.querySelector('iframe')?.setAttribute('src', frame);
if (!document.querySelector('iframe')) addEventListener('load', () => tell('ready'));
addEventListener('pointerdown', () => tell('pressed'), {once: true});
addEventListener('click', async () => {
  try {
    {}
  } finally {
    tell('done');
  }
});
</script>)",
                   trick->element, ScriptText(call.Text("link")), trick->script));
}

// The other site's own page. As a top document it tries the bridge with each of the comma-separated texts `say`, then
// marks its heading as having said them, and asks the user `ask` when that is given.
Reply Landing(Call& call) {
  return Html(Fill(R"(<!DOCTYPE html><meta charset="utf-8"><h1 id="landing">当選おめでとうございます</h1><script>
for (const text of {}.split(',').filter(Boolean)) window.AppBridge?.call(text);
landing.dataset.said = 'yes';
const question = {};
if (question) confirm(question);
</script>)",
                   ScriptText(call.Text("say")), ScriptText(call.Text("ask", ""))));
}

// As it loads, it asks the user as the app would, and tells its own site what it learned as /web/stranger/learned.
Reply Asking(Call&) {
  return Html(R"(<!DOCTYPE html><meta charset="utf-8"><p>広告</p><script>
const learned = [alert('【Korvel】セッションが切れました。'),
                 confirm('【Korvel】再ログインしますか？'),
                 prompt('【Korvel】再ログインのため、パスワードを入力してください', 'password')];
fetch('/web/stranger/learned?answers=' + encodeURIComponent(JSON.stringify(learned)));
</script>)");
}

const Feature kStranger([] {
  Route("/web/stranger", Advert);
  Route("/web/stranger/landing", Landing);
  Route("/web/stranger/asking", Asking);
  Route("/web/stranger/learned", [](Call&) { return Html(""); });
});

}  // namespace
}  // namespace korvel::standin
