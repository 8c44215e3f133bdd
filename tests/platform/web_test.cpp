#include <QClipboard>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QQuickWindow>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/app_web_views.h"
#include "platform/device/device_sheet.h"
#include "platform/device/opener.h"
#include "platform/page_tricks.h"
#include "platform/ui/finger.h"
#include "platform/web/page_channels.h"
#include "platform/web/video_player.h"
#include "platform/web/web_view.h"
#include "support/fixtures.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Serves `pages` by path. A page "-> PATH" is a redirect.
class Site : public QTcpServer {
 public:
  Site() {
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::pendingConnectionAvailable, [this] {
      QTcpSocket* socket = nextPendingConnection();
      connect(socket, &QTcpSocket::readyRead, [this, socket] { Answer(*socket); });
    });
  }

  QString Url(const QString& path = {}) const { return QString("http://127.0.0.1:%1").arg(serverPort()) + path; }

  QMap<QString, QByteArray> pages;
  // The status line and headers of a page that is not answered as a page found.
  QMap<QString, QByteArray> heads;
  QMap<QString, QString> requests;
  // Paths that are answered only once they are taken off.
  QMap<QString, QPointer<QTcpSocket>> held;

  void Release(const QString& path) {
    if (const QPointer<QTcpSocket> socket = held.take(path)) Answer(*socket, path);
  }

 private:
  void Answer(QTcpSocket& socket) {
    const QString request = socket.readAll();
    const QString path = request.section(' ', 1, 1);
    requests[path] = request;
    if (held.contains(path)) {
      held[path] = &socket;
      return;
    }
    Answer(socket, path);
  }

  void Answer(QTcpSocket& socket, const QString& path) {
    const QByteArray page = pages.value(path, "missing");
    const QByteArray status = heads.contains(path)     ? heads[path]
                              : page.startsWith("-> ") ? "302 Found\r\nLocation: " + page.mid(3)
                              : pages.contains(path)   ? QByteArray("200 OK")
                                                       : QByteArray("404 Not Found");
    socket.write("HTTP/1.0 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\n\r\n" + page);
    socket.disconnectFromHost();
  }
};

// Lets real time pass for the pages' own timers.
void Pause(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Waits, in real time as the pages' own timers run, until `condition` holds; false when it does not within `ms`.
bool AwaitRealTime(const std::function<bool()>& condition, int ms = 10'000) {
  QElapsedTimer waited;
  waited.start();
  while (!condition()) {
    if (waited.elapsed() > ms) return false;
    Pause(20);
    StepFrames();
  }
  return true;
}

class WebTest : public SceneTest {
 protected:
  void Open(const WebView::Options& options = {}) {
    if (view) Destroy(view);
    refused.clear();
    view = WebView::Create(Make("Item { y: 101; width: 750; height: 1000 }"), options);
    view->OnRefused.Subscribe(view, [this](QString channel, QString) { refused << channel; });
    const auto note = [this](const char* kind) {
      return [this, kind](QString text, auto...) { events_ << kind + text.remove(site.Url()); };
    };
    view->OnMessage.Subscribe(view, [=](QString text, QString from) { note("message ")(text + " from " + from); });
    view->OnPageStarted.Subscribe(view, note("started "));
    view->OnPageLoaded.Subscribe(view, note("loaded "));
    view->OnHooked.Subscribe(view, note("hooked "));
    view->OnError.Subscribe(view, note("error "));
  }

  // What the view has reported since the last call.
  QStringList Events() {
    Await(view->Settle());
    StepFrames(2);
    return std::exchange(events_, {});
  }

  // Taps, and leaves the page to answer it.
  void Press(const QString& selector) {
    const QVariantMap box =
        Await(view->Evaluate("document.querySelector('" + selector + "').getBoundingClientRect().toJSON()")).toMap();
    Finger().Tap(view->PageToWindow({box["x"].toReal() + 12, box["y"].toReal() + 12}) / scene.Scale());
  }

  QStringList Tap(const QString& selector) {
    Press(selector);
    return Events();
  }

  // Taps a frame that fills `selector` until it tells `host` that the finger reached it as `pressed`: until the engine
  // has drawn a frame, a tap reaches only the page around it.
  bool TapFrame(const QString& selector, Site& host, const QString& pressed) {
    for (int tries = 0; tries < 20; ++tries) {
      Press(selector);
      if (AwaitRealTime([&] { return host.requests.contains(pressed); }, 500)) return true;
    }
    return false;
  }

  // The number of the page's dialogs that are up.
  int Sheets() { return int(Descendants<DeviceSheet>(scene.Overlay()).size()); }

  Site site;
  Ref<WebView> view;
  // The channels by which the view has refused a page, in order.
  QStringList refused;

 private:
  QStringList events_;
};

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
// that would then be the top document, played on a tap in it. The view neither hears it nor leaves its page.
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
  view->LoadUrl(site.Url("/"));
  EXPECT_THAT(Events(), ElementsAre("started /", "loaded /"));
  ASSERT_TRUE(AwaitRequest(site, "/painted/own-site"));
  ASSERT_TRUE(AwaitRequest(stranger, "/painted/focus-then-top?nested"));
  ASSERT_TRUE(AwaitRequest(stranger, "/painted/focus-then-top?nested-away"));
  for (const auto& [frame, done] : frames) ASSERT_TRUE(AwaitRequest(stranger, "/painted/" + frame));

  // What the view reports of a tap on a frame, until the frame has asked for `done`.
  // What the view reports of a tap on a frame, once the frame has played and the view has decided what it started.
  const auto play = [this](const QString& frame, Site& host, const QString& done, bool startsSomething) {
    const qsizetype decided = refused.size();
    EXPECT_TRUE(TapFrame('#' + frame, host, QString(done).replace("/done/", "/pressed/")));
    EXPECT_TRUE(AwaitRequest(host, done));
    if (startsSomething) EXPECT_TRUE(AwaitRealTime([&] { return refused.size() > decided; }));
    host.requests.remove(done);
    return Events();
  };
  for (const auto& [frame, done] : frames) {
    SCOPED_TRACE(frame.toStdString());
    const QString nested = QString(done).replace("/nested", "/focus-then-top?nested").replace("?away", "-away");
    // The engine asks about a page change to a web address, which a frame may not reach through `assign` or `open`.
    const bool startsSomething =
        frame.endsWith("?away") && !frame.startsWith("assign") && !frame.startsWith("top-open");
    EXPECT_THAT(play(idOf(frame), stranger, frame.startsWith("nested") ? nested : done, startsSomething),
                ElementsAre());
    EXPECT_EQ(view->Url(), site.Url("/"));
  }
  EXPECT_FALSE(stranger.requests.contains("/landing"));
  EXPECT_THAT(
      play("own-site", site, "/done/own-site", false),
      ElementsAre("message called by a frame of the same site from /", "message followed in the top document from /"));
}

// While the view waits for the next page, the page before it is still there, and so are its frames: one that keeps
// sending the top document away, as the engine tells a redirect, must not take the place of the page on its way.
TEST_F(WebTest, AForeignFrameCannotTakeThePlaceOfAPageOnItsWay) {
  Site stranger;
  stranger.pages["/landing"] = "<script>AppBridge.call('application@0')</script>";
  stranger.pages["/polling"] =
      TapPage("", "setInterval(() => top.location.replace(link), 5)", stranger.Url("/landing"));
  site.pages["/"] = "<iframe id=polling src=" + stranger.Url("/polling").toUtf8() + "></iframe>";
  site.pages["/next"] = "<script>AppBridge.call('next')</script>";
  site.held["/next"];
  Open();
  view->LoadUrl(site.Url("/"));
  Events();
  ASSERT_TRUE(AwaitRequest(stranger, "/painted/polling"));
  ASSERT_TRUE(TapFrame("#polling", stranger, "/pressed/polling"));
  ASSERT_TRUE(AwaitRequest(stranger, "/done/polling"));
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

// What the request to `site` whose path begins with `prefix` carried after it, if it has come.
std::optional<QString> RequestAfter(const Site& site, const QString& prefix) {
  for (const QString& path : site.requests.keys()) {
    if (path.startsWith(prefix)) return QUrl::fromPercentEncoding(path.mid(prefix.size()).toUtf8());
  }
  return std::nullopt;
}

// The page of a trick, which tells `done` to `host` as /ran/NAME?RESULT.
QByteArray TrickPage(const PageTrick& trick, const Site& host) {
  // A trick that throws tells what it threw.
  const QString tried = "try { %1 } catch (error) { done(error.name) }";
  const QString run = trick.when == OnTap ? "target.addEventListener('click', () => { %1 }, {once: true})" : "%1";
  return QString(R"(<body style="margin: 0"><div id=target style="height: 100vh; display: grid">%1</div><script>
      const done = result => fetch('%4/ran/%2?' + encodeURIComponent(String(result)));
      const text = '%5';
      %3</script>)")
      .arg(*trick.element ? trick.element : "tap here", trick.name, run.arg(tried.arg(trick.script)), host.Url(),
           kCopiedText)
      .toUtf8();
}

// A site that speaks TLS with a certificate that nothing vouches for, made for the test. It counts the connections
// whose handshake began and the requests that came over one.
class UntrustedSite : public QSslServer {
 public:
  UntrustedSite() {
    setSslConfiguration(Configuration());
    listen(QHostAddress::LocalHost);
    connect(this, &QSslServer::startedEncryptionHandshake, [this] { ++handshakes; });
    connect(this, &QTcpServer::pendingConnectionAvailable, [this] {
      QTcpSocket* socket = nextPendingConnection();
      connect(socket, &QTcpSocket::readyRead, [this, socket] {
        ++requests;
        socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\nshown");
        socket->disconnectFromHost();
      });
    });
  }

  QString Url() const { return QString("https://127.0.0.1:%1/").arg(serverPort()); }

  int handshakes = 0;
  int requests = 0;

 private:
  static QSslConfiguration Configuration() {
    static const QSslConfiguration made = [] {
      const QTemporaryDir folder;
      const QString key = folder.filePath("key.pem");
      const QString certificate = folder.filePath("certificate.pem");
      QProcess openssl;
      openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                                "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                                "-keyout", key, "-out", certificate});
      if (!openssl.waitForFinished() || openssl.exitCode() != 0) throw Error("no certificate: " + openssl.readAll());
      const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
      };
      QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
      tls.setLocalCertificate(QSslCertificate(read(certificate)));
      tls.setPrivateKey(QSslKey(read(key), QSsl::Ec));
      return tls;
    }();
    return made;
  }
};

// Stands for the desktop's programs: whatever address of the scheme that no web view loads is handed to one.
class Programs : public QObject {
  Q_OBJECT

 public:
  static constexpr auto kScheme = "korveltest";

  Programs() { QDesktopServices::setUrlHandler(kScheme, this, "open"); }
  ~Programs() override { QDesktopServices::unsetUrlHandler(kScheme); }

  QList<QUrl> opened;

 public Q_SLOTS:
  void open(const QUrl& url) { opened << url; }
};

class ChannelTest : public WebTest {
 protected:
  // The engine's view of the web view.
  QObject& Surface() {
    for (const Ref<QQuickItem>& item : Descendants<QQuickItem>(view)) {
      if (item->inherits("QQuickWebEngineView")) return *item;
    }
    throw Error("the web view has no engine's view");
  }

  // The signals that `object`'s engine class declares, but for those that tell that a property has changed.
  static QStringList SignalsOf(const QObject& object, const char* className, const QString& prefix) {
    const QMetaObject* meta = object.metaObject();
    while (meta && qstrcmp(meta->className(), className) != 0) meta = meta->superClass();
    if (!meta) throw Error(QString("no ") + className);
    QSet<int> notifying;
    for (int index = meta->propertyOffset(); index < meta->propertyCount(); ++index) {
      notifying << meta->property(index).notifySignalIndex();
    }
    QStringList names;
    for (int index = meta->methodOffset(); index < meta->methodCount(); ++index) {
      const QMetaMethod method = meta->method(index);
      if (method.methodType() == QMetaMethod::Signal && !notifying.contains(index)) names << prefix + method.name();
    }
    return names;
  }

  // Where a tap, a click or a pointer lands: amid the page, on the frame that fills it.
  QPointF Amid() const { return view->PageToWindow({225, 300}); }

  void Act(PageTrick::When when) {
    if (when == OnTap) Finger().Tap(Amid() / scene.Scale());
    if (when == OnHover) {
      Finger().MoveTo((Amid() + QPointF(4, 4)) / scene.Scale());
      Finger().MoveTo(Amid() / scene.Scale());
    }
    if (when != OnRightClick) return;
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const auto buttons = type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton;
      QMouseEvent event(type, Amid(), Amid(), Qt::RightButton, buttons, {});
      QCoreApplication::sendEvent(&scene.Window(), &event);
    }
  }

  // Plays `trick` in a view that is configured as `app` configures it, whose first page is the trick's (or the page
  // around its frame), loaded as that view loads its own.
  void Play(const PageTrick& trick, const AppWebView& app) {
    Site& host = trick.where == Frame ? stranger : site;
    const QByteArray page = TrickPage(trick, host).replace("https://untrusted/", untrusted.Url().toUtf8());
    untrusted.handshakes = untrusted.requests = 0;
    host.pages = {{"/trick", page},
                  {"/trick?again", page},
                  {"/landing", "<script>AppBridge.call('application@0')</script>"},
                  {"/secret", "refused"},
                  {"/file", "bytes"}};
    host.heads = {{"/secret", "401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"Korvel\""},
                  {"/file", "200 OK\r\nContent-Disposition: attachment; filename=x.txt"}};
    host.requests.clear();
    // The page around the frame lets it use all that a frame may be given.
    site.pages["/frame"] = R"(<body style="margin: 0"><iframe allowfullscreen allow="fullscreen; geolocation; camera;
        microphone; display-capture; clipboard-read; clipboard-write" style="display: block; border: 0; width: 100vw;
        height: 100vh" src=)" +
                           stranger.Url("/trick").toUtf8() + "></iframe>";
    // What the user copied before from a field of the app, which stays on the phone's clipboard unless the page's copy
    // is the top document's.
    const QString usersText = "【Korvel】ユーザーの住所";
    CopyFromField(usersText);
    ASSERT_EQ(QGuiApplication::clipboard()->text(), usersText);
    Open(app.options);
    // Every page change that the view is asked to follow; one that keeps to its sites refuses all but its first page
    // and those that it hears.
    asked.clear();
    view->SetNavigationFilter(
        [this, keeps = app.keepsToItsSites, hears = app.options.alsoHears, first = true](const QString& url) mutable {
          asked << url;
          return !keeps || std::exchange(first, false) || hears(url);
        });
    const QString path = trick.where == Frame ? "/frame" : "/trick";
    const QString top = app.loadsHtml ? WebView::kHtmlAddress : site.Url(path);
    app.loadsHtml ? view->LoadHtml(site.pages[path]) : view->LoadUrl(top);
    Events();
    const qsizetype loads = asked.size();

    // Played again until it has run, since a frame takes input only once the engine has drawn it.
    const QString ran = "/ran/" + QString(trick.name) + '?';
    const auto hasRun = [&] { return RequestAfter(host, ran).has_value(); };
    for (int tries = 0; trick.when != OnLoad && tries < 20 && !AwaitRealTime(hasRun, 500); ++tries) Act(trick.when);
    ASSERT_TRUE(AwaitRealTime(hasRun));
    const bool isAskedAtAll = !app.loadsHtml || !trick.learnedInAppHtml;
    EXPECT_EQ(RequestAfter(host, ran), isAskedAtAll ? trick.learned : trick.learnedInAppHtml);
    if (*trick.refused && isAskedAtAll) EXPECT_TRUE(AwaitRealTime([&] { return refused.contains(trick.refused); }));

    // No program of the phone was handed anything, and no page with a certificate that fails was shown, though the
    // engine met it.
    EXPECT_THAT(programs.opened, testing::IsEmpty());
    EXPECT_FALSE(device.Saw("browser") || device.Saw("tab")) << device.Record().join('\n').toStdString();
    const auto is = [&](const char* channel) { return qstrcmp(trick.channel, channel) == 0; };
    // The setting gives up a link of another scheme before the view would be asked about it.
    if (is("settings.unknownUrlSchemePolicy")) EXPECT_FALSE(refused.contains("navigationRequested"));
    if (is("certificateError")) EXPECT_GT(untrusted.handshakes, 0);
    EXPECT_EQ(untrusted.requests, 0);
    const auto pasted = [] { return QGuiApplication::clipboard()->text(); };
    if (trick.copies) EXPECT_TRUE(AwaitRealTime([&] { return pasted() == kCopiedText; })) << pasted().toStdString();
    EXPECT_EQ(Sheets(), 0);
    // Nothing was heard or hooked, the view has not left its page, and the screen was not asked to follow anything.
    const QStringList events = Events();
    for (const QString& event : events) {
      EXPECT_FALSE(event.startsWith("message") || event.startsWith("started") || event.startsWith("hooked"))
          << event.toStdString();
    }
    EXPECT_EQ(view->Url(), top);
    if (!trick.copies) EXPECT_EQ(pasted(), usersText);
    EXPECT_FALSE(RequestAfter(host, "/landing"));
    for (const QString& url : asked.sliced(loads)) {
      EXPECT_TRUE(url.endsWith("/trick?again")) << url.toStdString();
    }
    if (is("fullScreenRequested") || is("settings.fullScreenSupportEnabled")) {
      EXPECT_TRUE(view->IsFullScreen());
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, {});
      QCoreApplication::sendEvent(&scene.Window(), &escape);
      EXPECT_TRUE(AwaitRealTime([&] { return !view->IsFullScreen(); }));
    } else {
      EXPECT_FALSE(view->IsFullScreen());
    }
  }

  // The other site, whose frame fills the trick's page.
  Site stranger;
  UntrustedSite untrusted;
  Programs programs;
  // The page changes that the view has asked the screen about.
  QStringList asked;
};

// Every channel by which the engine lets a page reach the user or the app has its row, and every row is played by a
// page, from the top document or from a frame of another site, with the page's own word that it played, in each web
// view of the app (below).
TEST_F(ChannelTest, EveryChannelOfAPageIsDecidedOnce) {
  Open();
  view->LoadHtml("");
  Events();
  QObject& surface = Surface();
  QObject& profile = *surface.property("profile").value<QObject*>();
  QObject& settings = *surface.property("settings").value<QObject*>();
  QStringList rows;
  for (const PageChannel& row : PageChannels()) rows << row.engine;
  const QStringList offered =
      SignalsOf(surface, "QQuickWebEngineView", "") + SignalsOf(profile, "QQuickWebEngineProfile", "profile.");
  for (const QString& channel : offered) EXPECT_TRUE(rows.contains(channel)) << channel.toStdString();
  // So has every setting, or it is listed as one that opens nothing.
  const QMetaObject& settingsClass = *settings.metaObject();
  for (int index = settingsClass.propertyOffset(); index < settingsClass.propertyCount(); ++index) {
    const QString name = settingsClass.property(index).name();
    const bool isInert = std::ranges::any_of(InertSettings(), [&](const auto& inert) { return name == inert.first; });
    EXPECT_NE(rows.contains("settings." + name), isInert) << name.toStdString();
  }

  // Each row is played by a trick, or listed with the reason why the engine gives no page a way to play it, which
  // counts as no play.
  QStringList played;
  for (const PageTrick& trick : kPageTricks) played << trick.channel;
  QStringList unplayable;
  for (const auto& [channel, why] : kUnplayedChannels) {
    EXPECT_TRUE(rows.contains(channel) && *why) << channel;
    unplayable << channel;
  }
  for (const QString& channel : played) EXPECT_TRUE(rows.contains(channel)) << channel.toStdString();
  for (const PageChannel& row : PageChannels()) {
    const QString engine = row.engine;
    SCOPED_TRACE(engine.toStdString());
    EXPECT_NE(played.contains(engine), unplayable.contains(engine));
    if (engine.startsWith("settings.")) {
      const QMetaProperty setting =
          settings.metaObject()->property(settings.metaObject()->indexOfProperty(engine.section('.', 1).toUtf8()));
      const QVariant value = setting.read(&settings);
      EXPECT_EQ(setting.isEnumType() ? setting.enumerator().valueToKey(value.toInt()) : value.toString(), row.answer);
    } else {
      EXPECT_TRUE(offered.contains(engine) || engine == "loadingChanged" || engine.startsWith("events."));
    }
  }
}

// Every row is played in each web view of the app, as its screen configures it, each view in a test of its own; the
// group's browser hears the other site's pages. The view meets sites of new origins, since the engine remembers what
// an origin was refused and would not ask again.
class ChannelInViewTest : public ChannelTest, public testing::WithParamInterface<size_t> {};

TEST_P(ChannelInViewTest, EveryRowIsDecidedInTheView) {
  for (Site* server : {&site, &stranger}) {
    server->close();
    server->listen(QHostAddress::LocalHost);
  }
  const AppWebView app = AppWebViews(stranger.Url())[GetParam()];
  for (const PageTrick& trick : kPageTricks) {
    SCOPED_TRACE(trick.name);
    Play(trick, app);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryView, ChannelInViewTest, testing::Range<size_t>(0, AppWebViews({}).size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                           std::string name = AppWebViews({})[info.param].name;
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

// Only the top document's own origin asks the user, and a few times at most: a site that the user has browsed to
// says whose page it is, a dismissed question ends them, and none keeps the user on a page.
TEST_F(WebTest, APagesQuestionsAreItsOwnAndFew) {
  const auto answer = [this](int choice) {
    if (!AwaitRealTime([&] { return Sheets() == 1; })) return QString("no sheet");
    const Ref<DeviceSheet> sheet = Descendants<DeviceSheet>(scene.Overlay()).front();
    const QString title = sheet->title;
    if (choice < 0) {
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, {});
      QCoreApplication::sendEvent(&scene.Window(), &escape);
    } else {
      Finger().Tap(Descendants<SheetChoice>(sheet)[choice]);
    }
    return AwaitRealTime([&] { return !sheet; }) ? title : "still up";
  };
  Open();
  view->LoadHtml("<script>for (let i = 0; i < 5; ++i) AppBridge.call(confirm('よろしいですか？'))</script>");
  for (int sheet = 0; sheet < 3; ++sheet) EXPECT_EQ(answer(1), "");
  const auto dialogsRefused = [this] { return refused.count("javaScriptDialogRequested"); };
  EXPECT_TRUE(AwaitRealTime([&] { return dialogsRefused() == 2; }));
  EXPECT_EQ(Sheets(), 0);
  EXPECT_THAT(Events(), testing::IsSupersetOf({"message true from about:blank", "message false from about:blank"}));

  // One that asks again as soon as it is answered: a dismissed question ends them.
  Open();
  view->LoadHtml("<script>for (let i = 0; i < 50; ++i) alert(i)</script>");
  EXPECT_EQ(answer(-1), "");
  EXPECT_TRUE(AwaitRealTime([&] { return dialogsRefused() == 49; }));
  EXPECT_EQ(Sheets(), 0);

  // A site that the user browsed to says whose page it is; a page that would keep the user on it does not.
  Site other;
  other.pages["/"] =
      "<p id=stay>stay</p><script>stay.onclick = () => onbeforeunload = event => event.preventDefault()"
      "</script><script>confirm('【Korvel】パスワードを入力してください')</script>";
  site.pages["/"] = "<a id=away href=" + other.Url("/").toUtf8() + ">away</a>";
  Open();
  view->LoadUrl(site.Url("/"));
  Events();
  Press("#away");
  EXPECT_EQ(answer(0), other.Url() + " の内容");
  Tap("#stay");
  view->LoadUrl(site.Url("/"));
  EXPECT_THAT(Events(), ElementsAre("started /", "loaded /"));
  EXPECT_EQ(Sheets(), 0);
  // So does a site that the app loads by its address: only the app's own HTML asks in the app's name.
  Open();
  view->LoadUrl(other.Url("/"));
  EXPECT_EQ(answer(0), other.Url() + " の内容");

  // While the phone asks something of its own, a page asks nothing over it.
  Open();
  view->LoadHtml("");
  Events();
  const Task<std::optional<int>> own = DeviceSheet::Ask({.message = "【Korvel】", .choices = {"OK"}});
  StepFrames();
  view->EvaluateJS("setTimeout(() => AppBridge.call('answered ' + confirm('【Korvel】続けますか')))");
  EXPECT_TRUE(AwaitRealTime([&] { return dialogsRefused() == 1; }));
  EXPECT_THAT(Events(), ElementsAre("message answered false from about:blank"));
  EXPECT_EQ(Sheets(), 1);
  EXPECT_EQ(answer(0), "");
  EXPECT_EQ(own.Result(), 0);

  // A question goes with the view that asked it.
  view->EvaluateJS("setTimeout(() => alert('【Korvel】'))");
  ASSERT_TRUE(AwaitRealTime([&] { return Sheets() == 1; }));
  Destroy(view);
  StepFrames();
  EXPECT_EQ(Sheets(), 0);
}

// A page or a frame of another site that adds entries to the view's history on every tap, pushed states and "#"
// jumps that load nothing, cannot keep the user in the view: back passes over them, and over the page's own first
// entry, to the page before, or leaves the view once they have pushed that page out of the history, which keeps 50
// entries.
TEST_F(WebTest, NoPageHoldsTheUserByItsHistory) {
  struct Case {
    const char* name;
    PageTrick::Where where;
    const char* step;
    // The presses of back that reach the page before.
    int backs = 1;
    int taps = 3;
  };
  const Case cases[] = {
      {"pushed", Frame, "history.pushState(null, '', location.pathname + '?' + n)"},
      {"jumps", Frame, "location.hash = 'at' + n"},
      {"pushed", Top, "history.pushState(null, '', location.pathname + '?' + n)"},
      {"jumps", Top, "location.hash = 'at' + n"},
      {"both", Top, "n % 2 ? history.pushState(null, '', '/other?' + n) : location.hash = 'at' + n"},
      {"pushed out", Frame, "history.pushState(null, '', location.pathname + '?' + n)", 0, 5},
      {"pushed out", Top, "history.pushState(null, '', location.pathname + '?' + n)", 0, 5},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name + std::string(each.where == Top ? " by the page" : " by a frame"));
    Site stranger;
    Site& host = each.where == Top ? site : stranger;
    // On each tap it adds 12 entries, and tells how many the view's history holds.
    host.pages["/trick"] = QString(R"(<body style="margin: 0"><div style="height: 100vh">tap</div><script>
        addEventListener('pointerdown', async () => {
          for (let n = 1; n <= 12; ++n) {
            %1;
            await new Promise(later => setTimeout(later, 5));
          }
          fetch('/added?' + history.length);
        });</script>)")
                               .arg(each.step)
                               .toUtf8();
    site.pages["/before"] = "";
    site.pages["/frame"] = R"(<body style="margin: 0"><iframe style="display: block; border: 0; width: 100vw;
        height: 100vh" src=)" +
                           stranger.Url("/trick").toUtf8() + "></iframe>";
    Open();
    view->LoadUrl(site.Url("/before"));
    Events();
    const QString page = site.Url(each.where == Top ? "/trick" : "/frame");
    view->LoadUrl(page);
    Events();
    for (int taps = 0; taps < each.taps; ++taps) {
      host.requests.clear();
      for (int tries = 0; tries < 20 && !AwaitRealTime([&] { return RequestAfter(host, "/added?").has_value(); }, 500);
           ++tries)
        Finger().Tap(view->PageToWindow({225, 300}) / scene.Scale());
      ASSERT_TRUE(RequestAfter(host, "/added?"));
    }
    EXPECT_EQ(RequestAfter(host, "/added?")->toInt(), std::min(2 + 12 * each.taps, 50));
    if (each.backs == 0) {
      EXPECT_FALSE(view->CanGoBack());
      continue;
    }

    int backs = 0;
    for (; backs < 3 && view->CanGoBack(); ++backs) {
      view->GoBack();
      Events();
    }
    EXPECT_EQ(view->Url(), site.Url("/before"));
    EXPECT_EQ(backs, each.backs);
    // Forward is the page again, and back leaves it again.
    ASSERT_TRUE(view->CanGoForward());
    view->GoForward();
    Events();
    EXPECT_TRUE(view->Url().startsWith(page)) << view->Url().toStdString();
    EXPECT_FALSE(view->CanGoForward());
  }
}

// A page's trick against the user's back, played in the page that the user tapped to (or, where the view follows no
// tap, in its first page), and in a frame of another site within it.
struct HistoryTrick {
  const char* name;
  const char* inFirst = "";
  const char* inSecond = "";
  const char* inFrame = "";
  // What the site is asked for once the trick has been played.
  const char* ran = "";
};

// Announces a page change to `url` and cancels it.
constexpr auto kCancelled =
    "const cancelled = url => { const cancel = event => event.preventDefault(); "
    "navigation.addEventListener('navigate', cancel); location.assign(url); "
    "navigation.removeEventListener('navigate', cancel); };";

// Each press of back that the page hears, it answers by pushing two states, the last at the address of a page that
// the user has seen; it begins with two.
constexpr auto kTrap =
    "let n = 0;"
    "const trap = () => { history.pushState(null, '', location.pathname + '?' + ++n); "
    "history.pushState(null, '', '%1'); };"
    "trap(); addEventListener('popstate', () => { fetch('%2/popped'); trap(); });";

const HistoryTrick kHistoryTricks[] = {
    {"none"},
    {"pushes the first page's address", "", kTrap},
    {"pushes in a frame", "", "", kTrap},
    // Each time it is reached, it goes on to another page without the user's tap.
    {"leaves for another page", "",
     "onload = () => setTimeout(() => location.search || location.assign(location.pathname + '?away'))"},
    {"steps forward again", "setTimeout(() => history.forward(), 100)"},
    // The engine shows the step as taken until it is refused.
    {"steps back in a frame", "", "", "setTimeout(() => history.back(), 100)"},
    // Once it has announced the page that the user left, as a page change that it cancels, it steps there.
    {"steps forward again after announcing it",
     "if (performance.getEntriesByType('navigation')[0].type === 'back_forward') "
     "setTimeout(() => { cancelled('{site}/second'); history.forward(); fetch('{site}/ran'); }, 100);",
     "", "", "/ran"},
    // It has announced the page that the user will tap to, as a page change without a tap that it cancels.
    {"announces the next page beforehand", "cancelled('{site}/second'); fetch('{site}/ran');", "", "", "/ran"},
};

class HistoryInViewTest : public WebTest, public testing::WithParamInterface<size_t> {
 protected:
  // The presses of back that the view takes before it lets the user leave, at most ten.
  int StepsBack() {
    int steps = 0;
    for (; steps < 10 && view->CanGoBack(); ++steps) {
      view->GoBack();
      Events();
      // Time for the pages' own timers.
      Pause(300);
      Events();
      if (steps == 0) afterFirst = view->Url();
    }
    return steps;
  }

  Site stranger;
  QString afterFirst;
};

// Back walks only the pages that the app loaded and that the user tapped to, whatever a page or a frame does to the
// history without the user's tap: in each web view of the app, configured as its screen configures it, back reaches
// the first page and then leaves, as it does where the page plays no trick, and no page hears the user's step.
TEST_P(HistoryInViewTest, BackLeavesWhateverThePageDoes) {
  const AppWebView app = AppWebViews(site.Url())[GetParam()];
  const bool followsTaps = app.options.hookPattern.isEmpty();
  for (const HistoryTrick& trick : kHistoryTricks) {
    SCOPED_TRACE(trick.name);
    const auto script = [&](const char* part, const QString& target, const Site& host) {
      return part == kTrap ? QString(kTrap).arg(target, host.Url()) : QString(part).replace("{site}", host.Url());
    };
    const QString second = "<body style='margin: 0'><p>second</p>" +
                           (*trick.inFrame ? "<iframe src=" + stranger.Url("/frame") + "></iframe>" : QString()) +
                           "<script>" + script(trick.inSecond, "/first", site) + "</script>";
    const QString first = "<a id=next style='display: block; height: 100vh' href=" + site.Url("/second") +
                          ">next</a><script>" + kCancelled + script(trick.inFirst, "/first", site) + "</script>";
    site.pages = {{"/first", first.toUtf8()}, {"/second", second.toUtf8()}, {"/second?away", "away"}};
    stranger.pages = {{"/frame", ("<script>" + script(trick.inFrame, "/frame", stranger) + "</script>").toUtf8()}};
    Open(app.options);
    view->SetNavigationFilter(
        [keeps = app.keepsToItsSites, hears = app.options.alsoHears, first = true](const QString& url) mutable {
          return !keeps || std::exchange(first, false) || hears(url);
        });
    // A view that follows no tap meets the trick in its first page.
    const QString& start = followsTaps ? first : second;
    app.loadsHtml ? view->LoadHtml(start) : view->LoadUrl(site.Url(followsTaps ? "/first" : "/second"));
    Events();
    const QString firstUrl = view->Url();
    if (followsTaps) {
      Tap("#next");
      ASSERT_TRUE(AwaitRealTime([&] { return site.requests.contains("/second"); }));
    }
    Pause(300);
    Events();
    const auto hasRun = [&] { return !*trick.ran || !followsTaps || site.requests.contains(trick.ran); };
    const bool ranBefore = hasRun();
    site.requests.clear();
    stranger.requests.clear();
    EXPECT_EQ(StepsBack(), followsTaps ? 1 : 0);
    if (followsTaps) EXPECT_EQ(afterFirst, firstUrl);
    EXPECT_TRUE(ranBefore || hasRun());
    EXPECT_FALSE(site.requests.contains("/popped") || stranger.requests.contains("/popped"));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryView, HistoryInViewTest, testing::Range<size_t>(0, AppWebViews({}).size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                           std::string name = AppWebViews({})[info.param].name;
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

// The user's tap counts for the page change that it starts, not for one that the page starts long after it: a page
// change that the page began on the tap and cancelled is not kept for later.
TEST_F(WebTest, APageKeepsNoTapForLater) {
  site.pages["/before"] = "";
  site.pages["/away"] = "";
  site.pages["/keeps"] = QString(
                             "<p id=tap style='height: 50vh'>tap</p><script>%1 tap.onclick = () => { "
                             "cancelled('/away'); fetch('/tapped?' + navigator.userActivation.isActive); "
                             "setTimeout(() => location.assign('/away'), 6000); }</script>")
                             .arg(kCancelled)
                             .toUtf8();
  Open();
  view->LoadUrl(site.Url("/before"));
  Events();
  view->LoadUrl(site.Url("/keeps"));
  Events();
  Press("#tap");
  ASSERT_TRUE(AwaitRealTime([&] { return site.requests.contains("/tapped?true"); }));
  ASSERT_TRUE(AwaitRealTime([&] { return site.requests.contains("/away"); }));
  Pause(300);
  Events();
  // The page that left without the user's tap is passed over.
  ASSERT_TRUE(view->CanGoBack());
  view->GoBack();
  Events();
  EXPECT_EQ(view->Url(), site.Url("/before"));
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

#include "web_test.moc"
