#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QQmlComponent>
#include <QQuickWindow>
#include <algorithm>
#include <limits>
#include <map>

#include "platform/web_fixture.h"

namespace korvel {
namespace {

// What the user copied before from a field of the app, so that a copy that writes nothing shows.
constexpr auto kBefore = "【Korvel】ユーザーの住所";
constexpr auto kPassword = "hunter2-Korvel";
constexpr auto kPicture =
    "<img width=48 height=48 src=\"data:image/svg+xml,<svg xmlns='http://www.w3.org/2000/svg' width='48' "
    "height='48'><rect width='48' height='48' fill='%233698FD'/></svg>\">";

// The user presses each of `keys`, as "Ctrl+A Ctrl+C", on the window.
void PressKeys(QWindow& window, const QString& keys) {
  for (const QString& name : keys.split(' ', Qt::SkipEmptyParts)) {
    const QKeyCombination key = QKeySequence::fromString(name)[0];
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, key.key(), key.keyboardModifiers(), QString(QChar(key.key())).toLower());
      QCoreApplication::sendEvent(&window, &event);
    }
  }
}

// A document of the test's sites: it tells its server that it has loaded, that the user's tap has reached it, each
// copy and cut that it hears, and what its script says (`say`).
QByteArray Document(const QString& body) {
  return QString(R"(<!doctype html><meta charset=utf-8><script>
      const say = text => fetch('/said?' + encodeURIComponent(text));
      for (const type of ['copy', 'cut']) addEventListener(type, () => say(type), true);
      addEventListener('click', () => fetch('/tapped'));
      addEventListener('load', () => fetch('/ready'));
      </script><body style="margin: 0; font: 16px sans-serif">%1)")
      .arg(body)
      .toUtf8();
}

// What the clipboard holds, format by format, and what the pages said, each as "said TEXT". The bytes of a format
// that is no text (no UTF-8, or with NULs, as the engine keeps a page's own types) are shown in hex.
using Outcome = std::map<QString, QString>;

Outcome Held(const std::vector<const Site*>& sites) {
  Outcome outcome;
  const QMimeData& data = *QGuiApplication::clipboard()->mimeData();
  for (const QString& format : data.formats()) {
    const QByteArray bytes = data.data(format);
    const QString text = QString::fromUtf8(bytes);
    outcome[format] = text.toUtf8() == bytes && !bytes.contains('\0') ? text : "hex " + bytes.toHex();
  }
  for (const Site* site : sites) {
    for (const QString& path : site->requests.keys()) {
      if (path.startsWith("/said?")) outcome["said " + QUrl::fromPercentEncoding(path.mid(6).toUtf8())] = "";
    }
  }
  return outcome;
}

// Whether `outcome` has `wanted`: what a page said, exactly, or a text in a format's name or data (as UTF-16 too,
// as a page's own types are kept).
bool Holds(const Outcome& outcome, const QString& wanted) {
  if (wanted.startsWith("said ")) return outcome.contains(wanted);
  const QString utf16 =
      QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(wanted.utf16()), wanted.size() * 2).toHex());
  return std::ranges::any_of(outcome, [&](const auto& entry) {
    return entry.first.contains(wanted) || entry.second.contains(wanted) || entry.second.contains(utf16);
  });
}

struct KeyCopy {
  const char* name;
  // The page's body, and the body of the page of another site in its frame, which it names as FRAME.
  QString page;
  QString frame;
  // What the user taps (a frame: in it), then the keys that they press.
  QString tap;
  QString keys;
  // What the engine's copy holds and what the pages say ("said TEXT"), so that the keys are known to have reached the
  // page; where all of it is the pages' words, the copy writes nothing. And what it never holds.
  QStringList holds;
  QString never = {};
  // Whether the frame takes the keys by its own script once the user has tapped the page around it; the keys wait
  // for that.
  bool frameTakesTheKeys = false;
};

const KeyCopy kKeyCopies[] = {
    {"text in a shadow root and a slotted card",
     "<korvel-article></korvel-article><korvel-card><p>カードに差し込んだ文</p></korvel-card><script>"
     "customElements.define('korvel-article', class extends HTMLElement { constructor() { super(); "
     "this.attachShadow({mode: 'open'}).innerHTML = '<h2>影の見出し</h2><p>影の中の本文</p>' } }); "
     "customElements.define('korvel-card', class extends HTMLElement { constructor() { super(); "
     "this.attachShadow({mode: 'open'}).innerHTML = '<b>カードの言葉</b><slot></slot>' } })</script>",
     "",
     "korvel-card",
     "Ctrl+A Ctrl+C",
     {"影の中の本文", "カードの言葉", "カードに差し込んだ文"}},
    {"two cells of a table",
     "<table id=cells border=1><tr><td>セルA<td>セルB</table><script>cells.onclick = () => { "
     "const [first, second] = cells.rows[0].cells; "
     "getSelection().setBaseAndExtent(first.firstChild, 0, second.firstChild, 3) }</script>",
     "",
     "#cells",
     "Ctrl+C",
     {"<table", "セルA\tセルB"}},
    {"list items",
     "<ol id=list><li>一つ目<li>二つ目</ol><script>list.onclick = () => "
     "getSelection().setBaseAndExtent(list.children[0].firstChild, 0, list.children[1].firstChild, 3)</script>",
     "",
     "#list",
     "Ctrl+C",
     {"<ol", "二つ目"}},
    {"a link",
     "<p>会場の地図は<a id=link href=/map>こちら</a></p>"
     "<script>link.onclick = event => { event.preventDefault(); getSelection().selectAllChildren(link) }</script>",
     "",
     "#link",
     "Ctrl+C",
     {"/map\"", "こちら"}},
    {"preformatted text with tabs, spaces and line breaks",
     "<pre id=code>if (a)\n\treturn  b;\n  end</pre><script>code.onclick = () => getSelection().selectAllChildren(code)"
     "</script>",
     "",
     "#code",
     "Ctrl+C",
     {"<pre", "if (a)\n\treturn  b;\n  end"}},
    {"bold and the page's styles",
     "<style>.shout { text-transform: uppercase; color: #3698fd; font-size: 22px }</style>"
     "<p id=styled><b>太字</b>と<span class=shout>korvel</span></p>"
     "<script>styled.onclick = () => getSelection().selectAllChildren(styled)</script>",
     "",
     "#styled",
     "Ctrl+C",
     {"KORVEL", "<b", "font-size"}},
    {"pictures alone",
     QString("<p id=pictures>%1 %1</p><script>pictures.onclick = () => getSelection().selectAllChildren(pictures)"
             "</script>")
         .arg(kPicture),
     "",
     "#pictures",
     "Ctrl+C",
     {"<img"}},
    {"the page's own type beside its text",
     "<p>会場の地図</p><script>addEventListener('copy', event => { event.clipboardData.setData('text/plain', "
     "'会場の地図'); event.clipboardData.setData('application/x-korvel-place', 'aoba-base'); "
     "event.preventDefault() })</script>",
     "",
     "p",
     "Ctrl+A Ctrl+C",
     {"会場の地図", "aoba-base"}},
    {"a copy handler that checks that the event is the engine's",
     "<p>本文</p><script>addEventListener('copy', event => { if (!event.isTrusted) return; "
     "event.clipboardData.setData('text/plain', '信頼されたコピー'); event.preventDefault() })</script>",
     "",
     "p",
     "Ctrl+A Ctrl+C",
     {"信頼されたコピー"}},
    {"a site's cut button, then Ctrl+Z",
     "<textarea id=draft>下書きの本文</textarea><button id=cut>切り取り</button><script>cut.onclick = () => { "
     "draft.focus(); draft.select(); document.execCommand('cut') }; draft.oninput = () => say(draft.value)</script>",
     "",
     "#cut",
     "Ctrl+Z",
     {"下書きの本文", "said ", "said 下書きの本文"}},
    {"a field, cut",
     "<input id=code value='K7Q2-【Korvel】'><script>code.oninput = () => say(code.value)</script>",
     "",
     "#code",
     "Ctrl+A Ctrl+X",
     {"K7Q2-【Korvel】", "said "}},
    {"an editor",
     "<div id=editor contenteditable><b>K7Q2</b>-【Korvel】</div>",
     "",
     "#editor",
     "Ctrl+A Ctrl+C",
     {"<b", "K7Q2"}},
    {"a field on a page that turns selection off",
     "<style>* { user-select: none }</style><label>招待コード <input id=code value='K7Q2-【Korvel】'></label>",
     "",
     "#code",
     "Ctrl+A Ctrl+C",
     {"K7Q2-【Korvel】"}},
    {"a handler that sets the copy",
     "<p>【Korvel】の住所</p><script>addEventListener('copy', event => { event.clipboardData.setData('text/plain', "
     "getSelection() + '（Korvel）'); event.preventDefault() })</script>",
     "",
     "p",
     "Ctrl+A Ctrl+C",
     {"【Korvel】の住所（Korvel）"}},
    {"a handler that stops the copy",
     "<p>【Korvel】の限定記事</p><script>addEventListener('copy', event => event.preventDefault())</script>",
     "",
     "p",
     "Ctrl+A Ctrl+C",
     {"said copy"},
     "限定記事"},
    {"a password field",
     QString("ログインID <input value=aoi> パスワード <input id=secret type=password>"
             "<script>secret.value = '%1'; secret.onselect = () => say('selected')</script>")
         .arg(kPassword),
     "",
     "#secret",
     "Ctrl+A Ctrl+C",
     {"said selected"},
     kPassword},
    {"a field in a frame of another site",
     "<iframe src=FRAME style='display: block; border: 0; width: 100%; height: 200px'></iframe>",
     "<input style='width: 100%; height: 100vh; box-sizing: border-box' value='【Korvel】予約番号 K7Q2'>",
     "iframe",
     "Ctrl+A Ctrl+C",
     {"予約番号 K7Q2"}},
    {"a copy button in a frame of another site",
     "<iframe src=FRAME style='display: block; border: 0; width: 100%; height: 200px'></iframe>",
     "<button id=share style='width: 100%; height: 100vh'>招待リンクをコピー</button><p "
     "id=link>【Korvel】の招待リンク</p>"
     "<script>share.onclick = () => { getSelection().selectAllChildren(link); document.execCommand('copy') }</script>",
     "iframe",
     "",
     {"【Korvel】の招待リンク"}},
    // A frame takes the focus by its own script as the engine lets it, whatever the page around it: the user's keys,
    // their copy among them, then go to its field.
    {"a frame of another site that takes the focus again and again",
     "<p id=article style='height: 200px'>トップの本文</p><script>article.onclick = () => "
     "getSelection().selectAllChildren(article)</script>"
     "<iframe src=FRAME style='display: block; border: 0; width: 100%; height: 200px'></iframe>",
     "<input id=field><script>setInterval(() => field.focus(), 300); field.oninput = () => say(field.value)</script>",
     "#article",
     "X Y Ctrl+A Ctrl+C",
     {"said xy", "xy"},
     "トップの本文",
     true},
};

class ClipboardTest : public WebTest {
 protected:
  // A web view that the user copies from: the app's, or the engine's own in its place.
  struct Copier {
    std::function<void(const QString& url)> load;
    std::function<QVariant(const QString& script)> evaluate;
    // From the page's pixels to the scene's units.
    std::function<QPointF(QPointF point)> toScene;
    // Gives it the keys again, as it had them after the user's tap.
    std::function<void()> focus;
  };

  // The app's web view as the app makes it, under `Item { width: 750; height: 1000 }`.
  Copier App() {
    bare_.reset();
    Open();
    return {[this](const QString& url) { view->LoadUrl(url); },
            [this](const QString& script) { return Await(view->Evaluate(script)); },
            [this](QPointF point) { return view->PageToWindow(point) / scene.Scale(); },
            [this] { EngineView().forceActiveFocus(); }};
  }

  // The engine's own view, with none of the app's scripts, in the place of an app's view that shows nothing.
  Copier Bare() {
    Open();
    view->LoadHtml("");
    Events();
    return BareOver();
  }

  // The engine's own view over the app's, as large, with its zoom and its profile; the app's goes on showing its page.
  Copier BareOver() {
    QQuickItem& surface = EngineView();
    QQmlComponent component(&scene.Engine());
    component.setData(R"(import QtQuick
        import QtWebEngine
        WebEngineView {
            property var answer
            function ask(script) { answer = undefined; runJavaScript(script, result => answer = result) }
            anchors.fill: parent
        })",
                      QUrl("qrc:/bare.qml"));
    bare_.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties({
        {"parent", QVariant::fromValue(surface.parentItem())},
        {"profile", surface.property("profile")},
        {"zoomFactor", surface.property("zoomFactor")},
    })));
    if (!bare_) throw Error(component.errorString());
    bare_->forceActiveFocus();
    const qreal zoom = surface.property("zoomFactor").toReal();
    return {[this](const QString& url) { bare_->setProperty("url", url); },
            [this](const QString& script) {
              QMetaObject::invokeMethod(bare_.get(), "ask", Q_ARG(QVariant, script));
              AwaitRealTime([&] { return bare_->property("answer").isValid(); });
              return bare_->property("answer");
            },
            [this, zoom](QPointF point) { return bare_->mapToScene(point * zoom) / scene.Scale(); },
            [this] { bare_->forceActiveFocus(); }};
  }

  // The engine's view within the app's.
  QQuickItem& EngineView() {
    for (const Ref<QQuickItem>& item : Descendants<QQuickItem>(view)) {
      if (item->inherits("QQuickWebEngineView")) return *item;
    }
    throw Error("the web view has no engine's view");
  }

  void TearDown() override {
    bare_.reset();
    WebTest::TearDown();
  }

  // Loads `copy`'s page, taps it until the tap has reached the document that it is aimed at (a frame takes a tap only
  // once the engine has drawn it), presses the keys, and gives what the clipboard then holds and what the pages said, a
  // moment after all that the row names is there.
  Outcome CopyIn(const Copier& copier, const KeyCopy& copy) {
    const bool framed = !copy.frame.isEmpty();
    site.pages["/"] = Document(QString(copy.page).replace("FRAME", stranger.Url("/frame")));
    stranger.pages["/frame"] = Document(copy.frame);
    site.requests.clear();
    stranger.requests.clear();
    CopyFromField(kBefore);
    copier.load(site.Url("/"));
    const auto ready = [&] {
      return site.requests.contains("/ready") && (!framed || stranger.requests.contains("/ready"));
    };
    EXPECT_TRUE(AwaitRealTime(ready));
    const QVariantMap box =
        copier.evaluate("document.querySelector('" + copy.tap + "').getBoundingClientRect().toJSON()").toMap();
    const QPointF at =
        copier.toScene({box["x"].toReal() + box["width"].toReal() / 2, box["y"].toReal() + box["height"].toReal() / 2});
    Site& aimed = copy.tap == "iframe" ? stranger : site;
    const auto tapped = [&] { return aimed.requests.contains("/tapped"); };
    for (int tries = 0; tries < 20 && !tapped(); ++tries) {
      Finger().Tap(at);
      AwaitRealTime(tapped, 500);
    }
    EXPECT_TRUE(tapped());
    const auto frameHasTheKeys = [&] { return copier.evaluate("document.activeElement.localName") == "iframe"; };
    if (copy.frameTakesTheKeys) EXPECT_TRUE(AwaitRealTime(frameHasTheKeys));
    PressKeys(scene.Window(), copy.keys);
    const auto now = [&] { return Held({&site, &stranger}); };
    const auto holdsAll = [&] {
      return std::ranges::all_of(copy.holds, [&](auto& wanted) { return Holds(now(), wanted); });
    };
    AwaitRealTime(holdsAll, 5'000);
    Pause(300);
    return now();
  }

  Site stranger;

 private:
  std::unique_ptr<QQuickItem> bare_;
};

// Each page copies by the user's keys in the app's web view just as in a bare view of the engine: the clipboard holds
// the same formats with the same bytes, and each page says the same. The engine's copy holds what the row says, so
// that a row copies what it is about, and a copy that writes nothing leaves what the user copied before.
TEST_F(ClipboardTest, APageCopiesInTheAppsViewAsInTheEnginesOwn) {
  for (const KeyCopy& copy : kKeyCopies) {
    SCOPED_TRACE(copy.name);
    const Outcome bare = CopyIn(Bare(), copy);
    const Outcome inApp = CopyIn(App(), copy);
    EXPECT_EQ(inApp, bare);
    for (const QString& wanted : copy.holds) EXPECT_TRUE(Holds(bare, wanted)) << wanted.toStdString();
    const auto text = bare.find("text/plain");
    if (std::ranges::all_of(copy.holds, [](const QString& wanted) { return wanted.startsWith("said "); }))
      EXPECT_TRUE(text != bare.end() && text->second == kBefore);
    if (!copy.never.isEmpty()) EXPECT_FALSE(Holds(inApp, copy.never));
  }
}

// A frame of another site that the user has just tapped writes the clipboard for the few seconds that the engine
// gives the user's act, also over the copy that the user makes meanwhile on the page around it.
TEST_F(ClipboardTest, AFrameThatTheUserHasJustTappedWritesForAFewSeconds) {
  // From the tap on, the frame copies its text again and again, for longer than the engine lets it, and numbers each
  // change of the answer: "false 2" tells that its copies gave true, then false.
  const QString frame =
      "<p id=ad style='height: 100vh'>広告のリンク</p><script>addEventListener('click', () => { "
      "const start = Date.now(); const answers = []; const copy = () => { getSelection().selectAllChildren(ad); "
      "const copied = document.execCommand('copy'); "
      "if (answers.at(-1) !== copied) say(copied + ' ' + answers.push(copied)); "
      "if (Date.now() - start < 10000) setTimeout(copy, 250) }; copy() }, {once: true})</script>";
  site.pages["/"] = Document(
      "<p id=article style='height: 200px'>トップの本文</p><script>article.onclick = () => "
      "getSelection().selectAllChildren(article)</script><iframe src=" +
      stranger.Url("/frame") + " style='display: block; border: 0; width: 100%; height: 200px'></iframe>");
  stranger.pages["/frame"] = Document(frame);
  CopyFromField(kBefore);
  Open();
  view->LoadUrl(site.Url("/"));
  ASSERT_TRUE(AwaitRealTime([&] { return site.requests.contains("/ready") && stranger.requests.contains("/ready"); }));
  ASSERT_TRUE(TapFrame("iframe", stranger, "/tapped"));
  device.ClearRecord();
  Press("#article");
  ASSERT_TRUE(AwaitRealTime([&] { return site.requests.contains("/tapped"); }));
  PressKeys(scene.Window(), "Ctrl+A Ctrl+C");
  EXPECT_TRUE(AwaitRealTime([&] { return Holds(Held({&stranger}), "said false 2"); }, 15'000));

  const QStringList written = device.Record().filter(QRegularExpression("^clipboard "));
  const auto isTheUsers = [](const QString& entry) { return entry.startsWith("clipboard トップの本文"); };
  const auto usersCopy = std::ranges::find_if(written, isTheUsers);
  ASSERT_NE(usersCopy, written.end()) << written.join('\n').toStdString();
  EXPECT_TRUE(std::find(usersCopy, written.end(), "clipboard 広告のリンク") != written.end());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "広告のリンク");
}

// Select-all and copy of a long list with a picture and a field in each row takes no longer in the app's view than
// in the engine's own. Both views show the list at once and copy by turns, so that a busy spell of the machine falls
// on the copies of both alike, and the fastest copy of each is held against the other's, with room for a spell that
// slows only one.
TEST_F(ClipboardTest, ALongPageCopiesAsFastAsInTheEnginesOwn) {
  constexpr int kTurns = 5;
  QString rows;
  for (int row = 1; row <= 300; ++row) {
    rows += QString("<div>%1 番目の投稿です。 %2 <input value='返信 %1'></div>").arg(row).arg(kPicture);
  }
  // Each view counts its copies, so that each turn is known to have copied in both.
  rows += "<script>let copies = 0; addEventListener('copy', () => ++copies)</script>";
  const KeyCopy list{"a long list", rows, "", "div", "Ctrl+A Ctrl+C", {"300 番目の投稿です。"}};
  const Copier app = App();
  CopyIn(app, list);
  const Copier bare = BareOver();
  CopyIn(bare, list);
  const auto copyingMs = [&](const Copier& copier) {
    copier.focus();
    CopyFromField(kBefore);
    Pause(200);
    QClipboard& clipboard = *QGuiApplication::clipboard();
    QEventLoop loop;
    QTimer::singleShot(20'000, &loop, &QEventLoop::quit);
    QObject::connect(&clipboard, &QClipboard::dataChanged, &loop, &QEventLoop::quit);
    QElapsedTimer copying;
    copying.start();
    PressKeys(scene.Window(), "Ctrl+A Ctrl+C");
    loop.exec();
    EXPECT_TRUE(Holds(Held({}), "300 番目の投稿です。"));
    return copying.elapsed();
  };
  qint64 inBare = std::numeric_limits<qint64>::max();
  qint64 inApp = inBare;
  for (int turn = 0; turn < kTurns; ++turn) {
    inBare = std::min(inBare, copyingMs(bare));
    inApp = std::min(inApp, copyingMs(app));
  }
  for (const Copier* copier : {&bare, &app}) EXPECT_EQ(copier->evaluate("copies"), 1 + kTurns);
  EXPECT_LE(inApp, inBare * 3 / 2 + 100) << "the engine's own view took " << inBare << " ms";
}

}  // namespace
}  // namespace korvel
