#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>

#include "platform/device/opener.h"
#include "platform/web/video_player.h"
#include "platform/web_fixture.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST_F(WebTest, HtmlSendsMessagesAndItsLinksAreHooked) {
  Open({.reveal = WebView::Reveal::WhenStarted, .hookPattern = ".*"});
  EXPECT_FALSE(view->isVisible());
  view->EvaluateJS("AppBridge.call(document.body.tagName)");
  view->LoadHtml("<script>AppBridge = null; AppBridge.call('早い')</script><!--" + QString(3'000'000, 'x') + "-->" + R"(
      <p><a id=out href="https://news.example/a%20b">外のページ</a>
      <p><a id=blank target=_blank href="https://news.example/new">新しい窓</a>
      <p><a id=say href="appbridge:enquete@はい%09x">送る</a>
      <p><a id=jump href="#end">末尾へ</a><p id=end style="margin-top: 3000px"><img src=")" +
                 site.Url("/picture\">"));
  // A script that waited for the page runs once it is parsed, which may be before or after its last picture.
  const QStringList events = Events();
  EXPECT_EQ(events.value(0), "started about:blank");
  EXPECT_THAT(events, UnorderedElementsAre("started about:blank", "message 早い from about:blank",
                                           "message BODY from about:blank", "loaded about:blank"));
  EXPECT_TRUE(site.requests.contains("/picture"));
  EXPECT_EQ(Await(view->Evaluate("innerWidth")), 450);

  EXPECT_THAT(Tap("#out"), ElementsAre("hooked https://news.example/a%20b"));
  EXPECT_THAT(Tap("#blank"), ElementsAre("hooked https://news.example/new"));
  EXPECT_THAT(Tap("#say"), ElementsAre("message enquete@はい%09x from about:blank"));
  EXPECT_THAT(Tap("#jump"), ElementsAre());
  const int scrolled = Await(view->Evaluate("scrollY")).toInt();
  EXPECT_GT(scrolled, 2000);

  Finger().Drag({375, 300}, {0, 500});
  Events();
  EXPECT_NEAR(Await(view->Evaluate("scrollY")).toInt(), scrolled - 300, 10);
}

// A tablet magnifies pages as it magnifies the app, also after a page change to another site, here one that is heard.
TEST_F(WebTest, AWiderWindowLaysThePageOutAsThePhoneAndMagnifiesIt) {
  scene.Window().resize(768, 1024);
  site.pages["/"] = "<p><a id=back href=appbridge:there>back</a>";
  Open({.hookPattern = ".*/out", .alsoHears = [this](const QString& url) { return IsSameOrigin(url, site.Url()); }});
  view->LoadHtml("<a id=out style='position: absolute; left: 300px; top: 400px' href=" + site.Url("/out") +
                 ">out</a><p><a id=on href=" + site.Url("/") + ">on</a>");
  Events();
  EXPECT_EQ(Await(view->Evaluate("innerWidth")), 450);
  EXPECT_EQ(view->PageSize().toSize(), QSize(450, 600));
  EXPECT_THAT(Tap("#out"), ElementsAre("hooked /out"));

  EXPECT_THAT(Tap("#on"), ElementsAre("started /", "loaded /"));
  EXPECT_EQ(Await(view->Evaluate("innerWidth")), 450);
  EXPECT_THAT(Tap("#back"), ElementsAre("message there from /"));
}

// Waits, in real time as the page's own timers run, until `site` has been asked for `path`.
bool AwaitRequest(const Site& site, const QString& path) {
  return StepUntil([&] {
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    return site.requests.contains(path);
  });
}

constexpr auto kBridgeLink = "appbridge:application@0";

// A page of one element that fills it. Once it has been painted it asks for /painted/NAME, where NAME is its path and
// query, and once a finger has reached it, for /pressed/NAME; on a tap, `script` runs with `link` (and may wait), and
// then the page asks for /done/NAME.
QByteArray TapPage(QString element, const QString& script, const QString& link = kBridgeLink) {
  return QString(R"(<body style="margin: 0"><div style="height: 100vh; display: grid">%1</div><script>
      const link = '%3';
      const tell = what => fetch('/' + what + location.pathname + location.search);
      requestAnimationFrame(() => requestAnimationFrame(() => tell('painted')));
      addEventListener('pointerdown', () => tell('pressed'), {once: true});
      addEventListener('click', async () => {
        try { await (async () => { %2 })() } finally { tell('done') }
      });</script>)")
      .arg(element.isEmpty() ? "tap here" : element.replace(kBridgeLink, link), script, link)
      .toUtf8();
}

// Each trick by which a frame of another site could send the top document to a bridge link, or to a page of its own
// that would then be the top document, played on a tap in it. The view hears none of it: it leaves its page only for a
// page of the web that the user's tap led to, as for the page's own link, and hears nothing of that page of another
// site.
TEST_F(WebTest, NoForeignFrameReachesTheBridge) {
  struct Trick {
    QString name;
    QString element;
    QString script;
  };
  const Trick tricks[] = {
      {"focus-then-top", "", "parent.focus(); top.location.href = link"},
      {"open-top", "", "window.open(link, '_top')"},
      {"open-window", "", "parent.focus(); window.open(link)"},
      {"form-top", "<form target=_top action='appbridge:application@0'><button>tap here</button></form>", ""},
      {"anchor-top", "<a target=_top href='appbridge:application@0'>tap here</a>", ""},
      {"delayed", "", "await new Promise(later => setTimeout(later, 150)); parent.focus(); top.location = link"},
      {"self", "", "location.href = link"},
      {"nested", "<iframe src=/focus-then-top?nested style='border: 0; width: 100%; height: 100%'></iframe>", ""},
      {"javascript", "", "top.location = 'javascript:AppBridge.call(\"application@0\")'"},
      {"javascript-open", "", "window.open('javascript:AppBridge.call(\"application@0\")', '_top')"},
      {"call", "", "top.AppBridge.call('application@0')"},
      {"console", "", "console.log('message\\n' + document.referrer + '\\napplication@0')"},
      {"replace", "", "parent.focus(); top.location.replace(link)"},
      {"assign", "", "parent.focus(); top.location.assign(link)"},
      {"top-open", "", "parent.focus(); top.open(link)"},
      {"anchor-blank", "<a target=_blank href='appbridge:application@0'>tap here</a>", ""},
      {"form-blank", "<form target=_blank action='appbridge:application@0'><button>tap here</button></form>", ""},
      {"history", "", "history.back()"},
  };
  Site stranger;
  const QString away = stranger.Url("/landing");
  stranger.pages["/landing"] = "<script>AppBridge.call('application@0')</script>";
  // Where a form sends the user.
  stranger.pages["/landing?"] = stranger.pages["/landing"];
  // Each frame by its id, with the request by which it says that it has played.
  std::vector<std::pair<QString, QString>> frames;
  for (const Trick& trick : tricks) {
    stranger.pages['/' + trick.name] = TapPage(trick.element, trick.script);
    frames.emplace_back(trick.name, "/done/" + trick.name);
    // A frame that sends itself away is no trick.
    const bool usesLink = trick.script.contains("link") || trick.element.contains(kBridgeLink);
    if (trick.name == "self" || !(usesLink || trick.name == "nested")) continue;
    stranger.pages['/' + trick.name + "?away"] =
        TapPage(QString(trick.element).replace("?nested", "?nested-away"), trick.script, away);
    frames.emplace_back(trick.name + "?away", "/done/" + trick.name + "?away");
  }
  stranger.pages["/focus-then-top?nested"] = stranger.pages["/focus-then-top"];
  stranger.pages["/focus-then-top?nested-away"] = stranger.pages["/focus-then-top?away"];
  const auto idOf = [](QString frame) { return frame.replace('?', '-'); };
  QByteArray elements;
  for (const auto& [frame, done] : frames) {
    elements += "<iframe id=" + idOf(frame).toUtf8() + " src=" + stranger.Url('/' + frame).toUtf8() + "></iframe>";
  }
  site.pages["/"] =
      "<style>iframe { width: 70px; height: 70px }</style>" + elements + "<iframe id=own-site src=/own-site>";
  // A frame of the top document's own origin holds the top document whole, as the page's own scripts do.
  site.pages["/own-site"] = TapPage("", R"(location.href = 'appbridge:followed by the frame itself';
      top.AppBridge.call('called by a frame of the same site');
      top.location.href = 'appbridge:followed in the top document')");
  // A page before it, for a frame to step back to.
  site.pages["/before"] = "";
  Open();
  view->LoadUrl(site.Url("/before"));
  Events();
  // Shows the page of the frames, once each has been drawn.
  const auto show = [&] {
    site.requests.clear();
    stranger.requests.clear();
    view->LoadUrl(site.Url("/"));
    EXPECT_THAT(Events(), ElementsAre("started /", "loaded /"));
    bool painted = AwaitRequest(site, "/painted/own-site") &&
                   AwaitRequest(stranger, "/painted/focus-then-top?nested") &&
                   AwaitRequest(stranger, "/painted/focus-then-top?nested-away");
    for (const auto& [frame, done] : frames) painted = painted && AwaitRequest(stranger, "/painted/" + frame);
    return painted;
  };
  ASSERT_TRUE(show());

  // What the view reports of a tap on a frame, once the frame has played, or the view has followed the page that it
  // opens, which may end the frame before it tells.
  const auto play = [&](const QString& frame, Site& host, const QString& done, const QString& opens) {
    EXPECT_TRUE(TapFrame('#' + frame, host, QString(done).replace("/done/", "/pressed/")));
    EXPECT_TRUE(opens.isEmpty() ? AwaitRequest(host, done) : AwaitRealTime([&] { return view->Url() == opens; }));
    host.requests.remove(done);
    return Events();
  };
  for (const auto& [frame, done] : frames) {
    SCOPED_TRACE(frame.toStdString());
    const QString nested = QString(done).replace("/nested", "/focus-then-top?nested").replace("?away", "-away");
    // The user's tap leads the view to a web address by any trick that the engine lets a frame play on the top
    // document: not by `assign` or `open`, which it does not reach.
    const bool opens = frame.endsWith("?away") && !frame.startsWith("assign") && !frame.startsWith("top-open");
    const QString to = opens ? away + (frame.startsWith("form") ? "?" : "") : QString();
    const QStringList followed = opens ? QStringList{"started " + to, "loaded " + to} : QStringList();
    EXPECT_EQ(play(idOf(frame), stranger, frame.startsWith("nested") ? nested : done, to), followed);
    EXPECT_EQ(view->Url(), opens ? to : site.Url("/"));
    if (opens) ASSERT_TRUE(show());
  }
  EXPECT_THAT(
      play("own-site", site, "/done/own-site", QString()),
      ElementsAre("message called by a frame of the same site from /", "message followed in the top document from /"));
}

// A link of a frame of another site that opens in the whole view or in a new one opens where the user's tap or key in
// the frame led there, as the page's own link of that kind opens: as the view's next page, or a window loaded in the
// view, hooked or kept off as the view's options have it. A frame that asks for the same by its timer, once the user
// has tapped the page around it or long after the user tapped the frame, opens nothing, though the engine may let it
// ask.
TEST_F(WebTest, AFramesLinkToTheWholeViewOpensOnTheUsersTap) {
  // What the user does before the frame asks.
  enum class Act { TapsLink, KeysLink, TapsPageAround, TappedLongBefore };
  using enum Act;
  struct Row {
    QString name;
    // The frame asks for the whole view, or else for a new window.
    bool atTop;
    Act act;
    QString path;
    // What the view reports.
    QStringList opens;
  };
  Site stranger;
  stranger.pages["/landing"] = "<script>AppBridge.call('application@0')</script>";
  stranger.pages["/private"] = "";
  const QString landing = stranger.Url("/landing");
  const QStringList leaves{"started " + landing, "loaded " + landing};
  const QStringList hooked{"hooked " + stranger.Url("/hooked")};
  const Row rows[] = {
      {"top", true, TapsLink, "/landing", leaves},          {"blank", false, TapsLink, "/landing", leaves},
      {"hooked-top", true, TapsLink, "/hooked", hooked},    {"hooked-blank", false, TapsLink, "/hooked", hooked},
      {"private-top", true, TapsLink, "/private", {}},      {"private-blank", false, TapsLink, "/private", {}},
      {"key-top", true, KeysLink, "/landing", leaves},      {"key-blank", false, KeysLink, "/landing", leaves},
      {"timer-top", true, TapsPageAround, "/landing", {}},  {"timer-blank", false, TapsPageAround, "/landing", {}},
      {"late-top", true, TappedLongBefore, "/landing", {}}, {"late-blank", false, TappedLongBefore, "/landing", {}},
  };
  Open({.hookPattern = ".*/hooked"});
  view->SetNavigationFilter([](const QString& url) { return !url.endsWith("/private"); });
  // Loads a page whose frame of the other site plays `row`, beside the page's own link of its kind. A frame whose link
  // takes the key moves the keyboard's focus to it when it is tapped; one that asks by its timer does so on a message,
  // which the page around it sends when it is tapped.
  const auto load = [&](const Row& row) {
    const QString link = stranger.Url(row.path);
    const QString target = row.atTop ? "_top" : "_blank";
    const QString asks =
        QString("<script>onmessage = () => setTimeout(() => { try { %1 } finally { fetch('/tried/%2') } })</script>")
            .arg(row.atTop ? "top.location = link" : "open(link)", row.name);
    const QString anchor = QString("<a target=%1 href=%2>link</a>").arg(target, link);
    stranger.pages['/' + row.name] = row.act == TapsLink ? TapPage(anchor, "")
                                     : row.act == KeysLink
                                         ? TapPage("<p>tap here</p>" + anchor, "document.querySelector('a').focus()")
                                         : TapPage("", "", link) + asks.toUtf8();
    site.pages["/"] = QString(
                          "<iframe style='border: 0; width: 300px; height: 300px' src=%1></iframe>"
                          "<p><a id=own target=%2 href=%3>own</a>"
                          "<p id=text onclick=\"document.querySelector('iframe').contentWindow.postMessage('', '*')\">"
                          "text")
                          .arg(stranger.Url('/' + row.name), target, link)
                          .toUtf8();
    stranger.requests.clear();
    view->LoadUrl(site.Url("/"));
    EXPECT_THAT(Events(), ElementsAre("started /", "loaded /"));
    return AwaitRequest(stranger, "/painted/" + row.name);
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name.toStdString());
    ASSERT_TRUE(load(row));
    const qsizetype decided = refused.size();
    // The view has followed the page, or refused it by the channel of its kind.
    const auto hasDecided = [&] {
      return view->Url() != site.Url("/") ||
             refused.sliced(decided).contains(row.atTop ? "navigationRequested" : "newWindowRequested");
    };
    const bool onLink = row.act == TapsLink || row.act == KeysLink;
    if (row.act == TapsPageAround) {
      Press("#text");
    } else {
      ASSERT_TRUE(TapFrame("iframe", stranger, "/pressed/" + row.name));
    }
    // Past the engine's span of a user's act on the app's clock, while the engine's own has not passed it yet.
    if (row.act == KeysLink || row.act == TappedLongBefore) StepMs(6'000);
    // Pressed until the key has reached the link: for a while after a page has come, the engine takes no key.
    for (int tries = 0; row.act == KeysLink && tries < 20 && !AwaitRealTime(hasDecided, 500); ++tries) {
      for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, Qt::Key_Return, {}, "\r");
        QCoreApplication::sendEvent(&scene.Window(), &event);
      }
    }
    if (row.act == TappedLongBefore)
      view->EvaluateJS("document.querySelector('iframe').contentWindow.postMessage('', '*')");
    if (!onLink) ASSERT_TRUE(AwaitRequest(stranger, "/tried/" + row.name));
    // The view decides, but for a frame's change of the top document where the user never acted in the frame, which
    // the engine refuses before it asks.
    const bool isAsked = row.act != TapsPageAround || !row.atTop;
    EXPECT_EQ(AwaitRealTime(hasDecided, isAsked ? 10'000 : 300), isAsked);
    const QStringList heard = Events();
    EXPECT_EQ(heard, row.opens);
    EXPECT_EQ(view->Url(), row.opens == leaves ? landing : site.Url("/"));
    if (!onLink) continue;
    // The page's own link of that kind.
    ASSERT_TRUE(load(row));
    EXPECT_EQ(Tap("#own"), heard);
  }
}

// While the view waits for the next page, the page before it is still there, and so are its frames: one that keeps
// sending the top document away, as the engine tells a redirect, must not take the place of the page on its way. The
// user's tap on it leads to one page, which the view hooks, and to no other.
TEST_F(WebTest, AForeignFrameCannotTakeThePlaceOfAPageOnItsWay) {
  Site stranger;
  const QString landing = stranger.Url("/landing");
  stranger.pages["/landing"] = "<script>AppBridge.call('application@0')</script>";
  stranger.pages["/polling"] = TapPage("", "setInterval(() => top.location.replace(link), 5)", landing);
  site.pages["/"] = "<iframe id=polling src=" + stranger.Url("/polling").toUtf8() + "></iframe>";
  site.pages["/next"] = "<script>AppBridge.call('next')</script>";
  site.held["/next"];
  Open({.hookPattern = ".*/landing"});
  view->LoadUrl(site.Url("/"));
  Events();
  ASSERT_TRUE(AwaitRequest(stranger, "/painted/polling"));
  ASSERT_TRUE(TapFrame("#polling", stranger, "/pressed/polling"));
  ASSERT_TRUE(AwaitRequest(stranger, "/done/polling"));
  Pause(100);
  EXPECT_THAT(Events(), ElementsAre("hooked " + landing));
  view->LoadUrl(site.Url("/next"));
  ASSERT_TRUE(AwaitRequest(site, "/next"));
  // Long enough for the frame to try many times; a load on its way holds the frame clock still.
  Pause(300);
  site.Release("/next");
  EXPECT_THAT(Events(), ElementsAre("started /next", "message next from /next", "loaded /next"));
  EXPECT_FALSE(stranger.requests.contains("/landing"));
  EXPECT_EQ(view->Url(), site.Url("/next"));
}

// Every way in which the top document follows a bridge link of its own: each is heard once, as the text after the
// scheme, and the page stays.
TEST_F(WebTest, TheTopDocumentsOwnLinksAreHeard) {
  site.pages["/"] = R"html(<p><a id=odd href=" AppBridge:odd%20case">odd</a>
      <p><a id=top target=_top href="appbridge:to the top">top</a>
      <p><a id=window target=_blank href="appbridge:new window">window</a>
      <p><a id=kept href="appbridge:kept" onclick="event.preventDefault()">kept</a>
      <p><span id=inner><a href="appbridge:inner">in <b id=bold>bold</b></a></span>
      <form id=form action="appbridge:form"><input name=q value=1><button id=submit>submit</button></form>)html";
  site.pages["/next"] = "";
  Open();
  view->LoadUrl(site.Url("/"));
  Events();
  EXPECT_THAT(Tap("#odd"), ElementsAre("message odd case from /"));
  EXPECT_THAT(Tap("#top"), ElementsAre("message to the top from /"));
  EXPECT_THAT(Tap("#window"), ElementsAre("message new window from /"));
  EXPECT_THAT(Tap("#kept"), ElementsAre());
  EXPECT_THAT(Tap("#bold"), ElementsAre("message inner from /"));
  EXPECT_THAT(Tap("#submit"), ElementsAre("message form?q=1 from /"));

  const std::pair<QString, QString> scripted[] = {
      {"location.href = 'appbridge:by address'", "by address"},
      {"location.replace('APPBRIDGE:replaced')", "replaced"},
      {"setTimeout(() => location.assign('appbridge:later'), 50)", "later"},
      {"window.open('appbridge:opened')", "opened"},
      {"open('\\tappbridge:opened at the top', '_top')", "opened at the top"},
      {"document.body.insertAdjacentHTML('beforeend', '<a id=added href=appbridge:added>'); added.click()", "added"},
  };
  for (const auto& [script, heard] : scripted) {
    view->EvaluateJS(script);
    EXPECT_THAT(Events(), ElementsAre("message " + heard + " from /")) << script.toStdString();
  }
  EXPECT_EQ(view->Url(), site.Url("/"));
  view->EvaluateJS("open('/next')");
  EXPECT_THAT(Events(), ElementsAre("started /next", "loaded /next"));
}

// Only the origin that the app loaded is heard: not a site that its address redirects to, nor one that the user goes
// on to, though the view follows both; the view's own page is heard again on the way back.
TEST_F(WebTest, OnlyTheOriginThatTheAppLoadedIsHeard) {
  Site other;
  other.pages["/landing"] = R"(<script>AppBridge.call('called')</script><a id=link href="appbridge:followed">link</a>)";
  site.pages["/redirected"] = "-> " + other.Url("/landing").toUtf8();
  site.pages["/home"] =
      "<script>AppBridge.call('home')</script><a id=away href=" + other.Url("/landing").toUtf8() + ">away</a>";
  Open();
  view->LoadUrl(site.Url("/redirected"));
  const QString landing = other.Url("/landing");
  EXPECT_THAT(Events(), ElementsAre("started /redirected", "started " + landing, "loaded " + landing));
  EXPECT_THAT(Tap("#link"), ElementsAre());
  EXPECT_EQ(view->Url(), landing);

  view->LoadUrl(site.Url("/home"));
  EXPECT_THAT(Events(), ElementsAre("started /home", "message home from /home", "loaded /home"));
  EXPECT_THAT(Tap("#away"), ElementsAre("started " + landing, "loaded " + landing));
  EXPECT_THAT(Tap("#link"), ElementsAre());
  view->GoBack();
  EXPECT_THAT(Events(), ElementsAre("started /home", "message home from /home", "loaded /home"));

  // The page's own history steps and reloads are its own page changes.
  site.pages["/steps"] = R"html(<script>AppBridge.call('steps')</script>
      <p><a id=reload onclick="location.reload()">reload</a><p><a id=back onclick="history.back()">back</a>)html";
  view->LoadUrl(site.Url("/steps"));
  Events();
  EXPECT_THAT(Tap("#reload"), ElementsAre("started /steps", "message steps from /steps", "loaded /steps"));
  EXPECT_THAT(Tap("#back"), ElementsAre("started /home", "message home from /home", "loaded /home"));
}

TEST_F(WebTest, BrowsesWithItsOwnHeadersAndKeepsOffRefusedPages) {
  site.pages = {{"/start", "-> /one"},
                {"/one",
                 "<p><a id=two target=_blank href=/two>two</a><p><a id=no href=/detour>private</a>"
                 "<p><a id=mail href=mailto:a@news.example>mail</a>"},
                {"/two", "<script>onload = () => location = '/missing'</script>"},
                {"/refresh", "<meta http-equiv=refresh content='0; url=/one'>"},
                {"/detour", "-> /private"}};
  Open({.reveal = WebView::Reveal::WhenLoaded, .userAgent = "tester/1", .headers = {{"X-Guest", "7"}}});
  view->SetNavigationFilter([](const QString& url) { return !url.endsWith("/private"); });
  view->LoadUrl(site.Url("/start"));
  EXPECT_THAT(Events(), ElementsAre("started /start", "started /one", "loaded /one"));
  EXPECT_THAT(site.requests["/one"].toStdString(),
              testing::AllOf(testing::HasSubstr("User-Agent: tester/1\r"), testing::HasSubstr("X-Guest: 7")));
  EXPECT_EQ(Await(view->Evaluate("navigator.userAgent")), "tester/1");

  EXPECT_THAT(Tap("#no"), ElementsAre("started /detour"));
  EXPECT_THAT(Tap("#mail"), ElementsAre());
  EXPECT_FALSE(site.requests.contains("/private"));
  EXPECT_FALSE(view->CanGoBack());
  EXPECT_EQ(view->Progress(), 100);

  QStringList events = Tap("#two");
  events << Events();
  EXPECT_THAT(events, testing::IsSupersetOf({"started /two", "started /missing", "error /missing", "loaded /missing"}));
  view->GoBack();
  EXPECT_THAT(Events(), ElementsAre("started /one", "loaded /one"));
  EXPECT_TRUE(view->CanGoForward());

  // A page that refreshes itself to another address changes as if it had followed a link.
  view->LoadUrl(site.Url("/refresh"));
  EXPECT_THAT(Events(), testing::IsSupersetOf({"started /refresh", "started /one", "loaded /one"}));

  for (const QString url : {"file:///etc/passwd", "https://news.example/"}) {
    view->LoadUrl(url);
    EXPECT_THAT(Events(), testing::IsSupersetOf({"error " + url, "loaded " + url}));
  }
}

TEST_F(WebTest, FullScreenCoversTheWindowUntilTheBackKey) {
  Open();
  view->LoadHtml("<p onclick='this.requestFullscreen()'>movie</p>");
  Events();
  Tap("p");
  EXPECT_TRUE(view->IsFullScreen());
  Events();
  EXPECT_EQ(Await(view->Evaluate("innerHeight")), 800);

  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, {});
  QCoreApplication::sendEvent(&scene.Window(), &escape);
  StepFrames();
  Events();
  EXPECT_FALSE(view->IsFullScreen());
  EXPECT_EQ(Await(view->Evaluate("document.fullscreenElement === null")), true);
}

TEST_F(WebTest, AHandlerMayDestroyEveryView) {
  Open();
  int heard = 0;
  view->OnMessage.Subscribe(view, [&](QString, QString) {
    ++heard;
    WebView::DestroyAll();
  });
  view->LoadHtml("<script>AppBridge.call(1); AppBridge.call(2)</script>");
  const Task<QVariant> unanswered = view->Evaluate("1");
  ASSERT_TRUE(StepUntil([&] { return !view && unanswered.Done(); }));
  EXPECT_EQ(heard, 1);
  EXPECT_THROW(unanswered.Result(), Cancelled);
  EXPECT_FALSE(FrameClock::Instance().HasWork());
}

class VideoTest : public SceneTest {
 protected:
  // Playback takes real time.
  bool PlayUntil(const bool& done) {
    return StepUntil([&] {
      QEventLoop loop;
      QTimer::singleShot(done ? 0 : 20, &loop, &QEventLoop::quit);
      loop.exec();
      return done;
    });
  }

  Ref<VideoPlayer> player = Make<VideoPlayer>("VideoPlayer { picture: shown; Picture { id: shown } }");
};

TEST_F(VideoTest, ShowsFramesSeeksAndEnds) {
  const auto skyBrightness = [this] { return qGray(player->picture->Image().pixel(10, 10)); };
  bool ended = false;
  player->OnEndReached.Subscribe(player, [&] { ended = true; });
  player->SetUrl(SourceFile("tools/standin/samples/movie.webm"));
  player->Play();
  StepFrames();
  ASSERT_EQ(player->picture->Image().size(), QSize(480, 270));
  const int atDawn = skyBrightness();

  player->Pause();
  ASSERT_TRUE(StepUntil([&] { return player->Length() > 0; }));
  player->Seek(7.5);
  StepFrames();
  EXPECT_GT(skyBrightness(), atDawn + 50);
  EXPECT_FALSE(player->IsPlaying());

  player->Play();
  ASSERT_TRUE(PlayUntil(ended));
  EXPECT_NEAR(player->Time(), 8, 0.1);
  player->Play();
  StepFrames();
  EXPECT_LT(skyBrightness(), atDawn + 50);
}

TEST_F(VideoTest, ReportsAStreamThatIsNoVideo) {
  Site site;
  bool failed = false;
  player->OnError.Subscribe(player, [&](QString) { failed = true; });
  player->SetUrl(site.Url("/gone.webm"));
  player->Play();
  EXPECT_TRUE(PlayUntil(failed));
  EXPECT_FALSE(FrameClock::Instance().HasWork());
}

}  // namespace
}  // namespace korvel
