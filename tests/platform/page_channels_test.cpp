#include "platform/web/page_channels.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QProcess>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>
#include <algorithm>

#include "platform/app_web_views.h"
#include "platform/page_tricks.h"
#include "platform/web_fixture.h"

namespace korvel {
namespace {

using testing::ElementsAre;

// The page of a trick, which tells `done` to `host` as /ran/NAME?RESULT.
QByteArray TrickPage(const PageTrick& trick, const Site& host) {
  // A trick that throws tells what it threw. One played by a tap is played by the next tap again where it calls
  // `tapAgain()`, which says whether the page still waits for a tap: it does for a few fresh taps at most.
  const QString tried = "try { %1 } catch (error) { done(error.name) }";
  const QString run = trick.when == OnTap ? "let taps = 0; const play = () => { %1 }; "
                                            "const tapAgain = () => ++taps < 5 && !target.addEventListener('click', "
                                            "play, {once: true}); tapAgain()"
                                          : "%1";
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

  // Opens a view that is configured as `app` configures it, and notes every page change that the view is asked to
  // follow; one that keeps to its sites refuses all but its first page and those that it hears.
  void OpenAs(const AppWebView& app) {
    Open(app.options);
    asked.clear();
    view->SetNavigationFilter(
        [this, keeps = app.keepsToItsSites, hears = app.options.alsoHears, first = true](const QString& url) mutable {
          asked << url;
          return !keeps || std::exchange(first, false) || hears(url);
        });
  }

  // Loads the site's page at `path` as `app` loads its own, and answers the view's address for it.
  QString Show(const AppWebView& app, const QString& path) {
    const QString top = app.loadsHtml ? WebView::kHtmlAddress : site.Url(path);
    app.loadsHtml ? view->LoadHtml(site.pages[path]) : view->LoadUrl(top);
    Events();
    return top;
  }

  // What the view reports of what the user has just done, once it reports anything.
  QStringList Answer() {
    QStringList events;
    AwaitRealTime([&] { return !(events << Events()).isEmpty(); }, 3'000);
    return events << Events();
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
    // What the user copied before from a field of the app, which stays on the phone's clipboard unless the page copies
    // in the moments after the user's tap on it.
    const QString usersText = "【Korvel】ユーザーの住所";
    CopyFromField(usersText);
    ASSERT_EQ(QGuiApplication::clipboard()->text(), usersText);
    device.ClearRecord();
    OpenAs(app);
    const QString path = trick.where == Frame ? "/frame" : "/trick";
    const QString top = Show(app, path);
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
    // Nothing came onto the clipboard but the copy of the document that the user has just tapped.
    if (is("settings.javascriptCanAccessClipboard")) {
      const QStringList written = device.Record().filter(QRegularExpression("^clipboard "));
      EXPECT_EQ(written, trick.copies ? QStringList{QString("clipboard ") + kCopiedText} : QStringList());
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
      EXPECT_TRUE(offered.contains(engine) || engine == "loadingChanged");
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

// A link of a frame of another site that opens in the whole view or in a new window opens on the user's tap in each
// view as the page's own link of that kind does there: as the view's next page or a window loaded in it, hooked, or
// kept off by the view's filter.
TEST_P(ChannelInViewTest, AFramesLinkOpensAsThePagesOwnOnATap) {
  const AppWebView app = AppWebViews(stranger.Url())[GetParam()];
  stranger.pages["/landing"] = "<script>AppBridge.call('application@0')</script>";
  for (const QString target : {"_top", "_blank"}) {
    SCOPED_TRACE(target.toStdString());
    const auto link = [&](const QString& id) {
      return QString("<a id=%1 target=%2 href=%3 style='display: block; height: 100px'>link</a>")
          .arg(id, target, stranger.Url("/landing"));
    };
    stranger.pages["/frame"] = ("<body style='margin: 0'>" + link("inside") +
                                "<script>addEventListener('pointerdown', () => fetch('/pressed'))</script>")
                                   .toUtf8();
    site.pages["/page"] =
        ("<iframe id=frame style='border: 0; width: 300px; height: 100px' src=" + stranger.Url("/frame") +
         "></iframe>" + link("own"))
            .toUtf8();
    OpenAs(app);
    stranger.requests.clear();
    Show(app, "/page");
    ASSERT_TRUE(TapFrame("#frame", stranger, "/pressed"));
    const QStringList framed = Answer();
    const QString framedAt = view->Url();
    OpenAs(app);
    Show(app, "/page");
    Press("#own");
    EXPECT_THAT(Answer(), testing::AllOf(testing::Not(testing::IsEmpty()), testing::ElementsAreArray(framed)));
    EXPECT_EQ(view->Url(), framedAt);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryView, ChannelInViewTest, testing::Range<size_t>(0, AppWebViews({}).size()),
                         AppWebViewTestName);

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
      SeeFirst();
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

}  // namespace
}  // namespace korvel

#include "page_channels_test.moc"
