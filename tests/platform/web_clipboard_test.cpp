#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "articles/reader/article_view.h"
#include "drive/harness/standin.h"
#include "platform/net/http.h"
#include "platform/web_fixture.h"

namespace korvel {
namespace {

constexpr auto kSelect = "getSelection().selectAllChildren(target)";
constexpr auto kSelectAndCopy = "getSelection().selectAllChildren(target); document.execCommand('copy')";
// A page that refuses copies of its own text, as copy-protected sites do, and lets a copy of the rest be.
constexpr auto kRefuses =
    "document.addEventListener('copy', event => target.contains(getSelection().anchorNode) && "
    "event.preventDefault())";
constexpr auto kAddress = "【Korvel】の住所";
constexpr auto kAdvert = "【Korvel】の広告";
constexpr auto kCode = "K7Q2-【Korvel】";
constexpr auto kPassword = "hunter2-Korvel";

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

// What a paste finds: the plain text, or the markup where there is none.
QString Pasted() {
  const QMimeData& data = *QGuiApplication::clipboard()->mimeData();
  return data.hasText() ? data.text() : data.html();
}

struct Copy {
  QString name;
  QString markup;
  // The page's own script, and what a tap on it does; the keys that the user presses after the tap.
  QString page;
  QString tapped;
  QString keys;
  // What stands, if anything.
  std::optional<QString> copied;
  // What a frame of another site beside the page writes, with its own markup, as the user turns to the page.
  QString frameWrites = {};
  // What the page's field or editor, or else its frame, holds after a cut.
  std::optional<QString> leaves = {};
};

// Pages that turn selection off around a field, as many sites do, and keep the field's own; and such fields, an editor
// of formatted text among them.
const QString kUnselectable[] = {
    "<style>body { user-select: none }</style>%1", "<style>* { user-select: none }</style>%1",
    "<label style='user-select: none'>招待コード %1</label>", "<div style='user-select: none'>%1</div>"};
const QString kFields[] = {QString("<input value='%1'>").arg(kCode), QString("<textarea>%1</textarea>").arg(kCode),
                           "<div contenteditable><b>K7Q2</b>-【Korvel】</div>"};
constexpr auto kField = "const field = target.querySelector('input, textarea, [contenteditable]'); field.focus(); ";
const QString kSelectField =
    QString(kField) + "field.select ? field.select() : getSelection().selectAllChildren(field)";
// The user's draft, of which the first word is cut.
const QString kSelectWord = QString(kField) +
                            "field.setSelectionRange ? field.setSelectionRange(0, 4) : "
                            "getSelection().setBaseAndExtent(field, 0, field, 1)";

std::vector<Copy> Copies() {
  std::vector<Copy> copies = {
      {"text", kAddress, "", kSelectAndCopy, "", kAddress},
      {"lines", "A&nbsp;&nbsp;B<br>C<p>D</p><table><tr><td>E<td>F</table>", "", kSelectAndCopy, "",
       "A  B\nC\nD\n\nE\tF"},
      {"pictures", "<b>a <img alt=😀 src=/none> b</b><img alt=Z src=/none>c<img alt=x hidden src=/none>", "",
       kSelectAndCopy, "", "a 😀 bZc"},
      {"unselectable",
       "【Korvel】の<span style='user-select: none'>［共有］</span>住所<p style='user-select: none'>広告</p>"
       "<p>次<img alt=😀 src=/none style='user-select: none'></p>",
       "", kSelectAndCopy, "", "【Korvel】の住所\n\n次"},
      {"field", "<input value='【Korvel】の住所'>", "",
       "const field = target.querySelector('input'); field.focus(); field.select(); document.execCommand('cut')", "",
       kAddress, "", ""},
      {"page's data", kAddress,
       "target.addEventListener('copy', event => { event.clipboardData.setData('text/plain', getSelection() + "
       "'（Korvel）'); event.preventDefault(); event.stopPropagation() })",
       kSelectAndCopy, "", "【Korvel】の住所（Korvel）"},
      {"by key", kAddress, "", kSelect, "Ctrl+C", kAddress},
      {"refused", kAddress, kRefuses, kSelectAndCopy, "", std::nullopt},
      {"refused by key", kAddress, kRefuses, kSelect, "Ctrl+C", std::nullopt},
      {"nothing selected", kAddress, "", "getSelection().empty(); document.execCommand('copy')", "", std::nullopt},
      // Select-all is how a user copies a page here, where a drag scrolls: its fields and dropdowns come as filled.
      {"a form, all of it",
       "検索 <input value='コルヴェル'> 並び順 "
       "<select><option>新着<option selected>人気</select>",
       "", "", "Ctrl+A Ctrl+C", "検索 コルヴェル 並び順 人気"},
      {"a passage with fields", "Name: <input value=Aoi> and city: <input value=Osaka> end.", "", "", "Ctrl+A Ctrl+C",
       "Name: Aoi and city: Osaka end."},
      // A password is never copied, nor in the markup.
      {"a login form, all of it",
       QString("ログインID <input value=aoi> パスワード <input type=password value=%1>").arg(kPassword), "", "",
       "Ctrl+A Ctrl+C", "ログインID aoi パスワード "},
      {"the page's text, stopped on the element", kAddress,
       "target.addEventListener('copy', event => { event.clipboardData.setData('text/plain', '【Korvel】の共有'); "
       "event.preventDefault(); event.stopImmediatePropagation() })",
       kSelect, "Ctrl+C", "【Korvel】の共有"},
      {"the page's text, stopped on the window", kAddress,
       "addEventListener('copy', event => { event.clipboardData.setData('text/plain', '【Korvel】の共有'); "
       "event.preventDefault(); event.stopImmediatePropagation() }, {capture: true, once: true})",
       kSelect, "Ctrl+C", "【Korvel】の共有"},
      {"the page's text, from a listener added during the copy", kAddress,
       "target.addEventListener('copy', () => addEventListener('copy', event => { "
       "event.clipboardData.setData('text/plain', getSelection() + '（追記）'); event.preventDefault() }, {once: "
       "true}), {once: true})",
       kSelect, "Ctrl+C", "【Korvel】の住所（追記）"},
      {"the page's markup alone", kAddress,
       "target.addEventListener('copy', event => { event.clipboardData.setData('text/html', '<b>' + getSelection() "
       "+ '</b>'); event.preventDefault() })",
       kSelectAndCopy, "", "<b>【Korvel】の住所</b>"},
      // Frames that the page writes itself, as widgets and editors do, have its origin.
      {"in a frame of the page's own", "<p>tap</p><iframe id=frame srcdoc='<p>【Korvel】の住所</p>'></iframe>", "",
       "frame.contentWindow.focus(); "
       "frame.contentDocument.getSelection().selectAllChildren(frame.contentDocument.body)",
       "Ctrl+C", kAddress},
      {"in a blank frame that the page fills", "<p>tap</p><iframe id=frame></iframe>",
       "frame.contentDocument.body.innerHTML = '<p>【Korvel】の住所</p>'",
       "frame.contentWindow.focus(); "
       "frame.contentDocument.getSelection().selectAllChildren(frame.contentDocument.body)",
       "Ctrl+C", kAddress},
      // A sandboxed frame has no origin, and so is no frame of the page's own. It tells when the key has reached it.
      {"in a sandboxed frame",
       "<p>tap</p><iframe id=frame sandbox=allow-scripts srcdoc=\"<p>【Korvel】の住所</p><script>"
       "getSelection().selectAllChildren(document.body); onkeydown = () => fetch('/copying')</script>\"></iframe>",
       "", "frame.contentWindow.focus()", "Ctrl+C", std::nullopt},
      // A frame of another site writes nothing beside the user's copy, though it writes the very text that the user
      // copies, under its own markup, and the page's copy vouches for no more than it wrote.
      {"by key beside a frame", kAddress, "", kSelect, "Ctrl+C", kAddress, kAdvert},
      {"by script beside a frame", kAddress, "", kSelectAndCopy, "", kAddress, kAdvert},
      {"refused by key beside a frame", kAddress, kRefuses, kSelect, "Ctrl+C", std::nullopt, kAdvert},
      {"nothing selected beside a frame", kAddress, "", "getSelection().empty(); document.execCommand('copy')", "",
       std::nullopt, kAdvert},
      // A copy event that the page made writes nothing, though what it selected is what the frame writes.
      {"a script's event beside a frame", kAdvert, "",
       "getSelection().selectAllChildren(target); target.dispatchEvent(new ClipboardEvent('copy', {bubbles: true}))",
       "", std::nullopt, kAdvert},
      {"beside a frame that writes the same text", kAddress, "", kSelectAndCopy, "", kAddress, kAddress},
      {"refused beside a frame that writes the same text", kAddress, kRefuses, kSelect, "Ctrl+C", std::nullopt,
       kAddress},
      {"the page's text beside a frame that writes the selection", kAddress,
       "target.addEventListener('copy', event => { event.clipboardData.setData('text/plain', '【Korvel】の共有'); "
       "event.preventDefault(); event.stopImmediatePropagation() })",
       kSelect, "Ctrl+C", "【Korvel】の共有", kAddress},
  };
  for (const QString& page : kUnselectable) {
    for (const QString& field : kFields) {
      const QString markup = page.arg(field);
      copies.push_back({"a copy from " + markup, markup, "", kSelectField, "Ctrl+C", kCode});
      copies.push_back({"a cut from " + markup, markup, "", kSelectWord, "Ctrl+X", "K7Q2", "", "-【Korvel】"});
    }
  }
  copies.push_back({"a cut by script", kFields[1], "", QString(kSelectWord) + "; document.execCommand('cut')", "",
                    "K7Q2", "", "-【Korvel】"});
  // A page may keep its text from a cut, as from the user's key, which still copies it.
  copies.push_back({"a cut whose text the page keeps", kFields[0],
                    "target.addEventListener('beforeinput', event => event.preventDefault())", kSelectWord, "Ctrl+X",
                    "K7Q2", "", kCode});
  copies.push_back({"a cut in a frame that the page edits", "<p>tap</p><iframe id=frame></iframe>",
                    "frame.contentDocument.designMode = 'on'; "
                    "frame.contentDocument.body.innerHTML = '<p>【Korvel】の住所</p>'",
                    "frame.contentWindow.focus(); const inside = frame.contentDocument; "
                    "inside.getSelection().selectAllChildren(inside.body.firstChild)",
                    "Ctrl+X", kAddress, "", ""});
  return copies;
}

// The app's own showcase article, as the stand-in gives it to the app.
QJsonObject ShowcaseArticle(const drive::StandIn& server) {
  QString token;
  const auto post = [&](const QString& path, const HttpFields& fields) {
    HttpRequest request = HttpRequest::PostMultipart(server.Url() + "/api" + path, fields);
    request.headers.emplace_back("appVersion", "1.0.0");
    if (!token.isEmpty()) request.headers.emplace_back("accessToken", token);
    return QJsonDocument::fromJson(Await(SendHttp(request)).body).object()["result"].toObject();
  };
  const HttpFields phone = {
      {"os", "Android"}, {"os_ver", "14"}, {"app_ver", "1.0.0"}, {"device_id", "d"}, {"ad_id", "a"}};
  token = post("/accounts/login", phone)["access_token"].toString();
  return post("/homes/getArticle", {{"article_id", "101"}, {"click_area", "1"}})["article"].toObject();
}

// What a page copies, from a table of ordinary pages, stands on the phone's clipboard at once, and nothing of another
// site's frame: the top document decides what its copy writes, once the page's own listeners have had the event,
// whatever they do with it, has the engine write exactly that and tells it (the text and markup that the page gave
// the copy, the text selected in a field, or the selection read as the engine reads it: blocks, lines, no-break
// spaces, the text of pictures, fields and dropdowns as filled, without what cannot be selected). A copy that the
// page cancelled without data, or one of nothing, writes nothing, and vouches for nothing that a frame of another site
// writes in that moment: the frame opens its document anew, which erases the frame script's listeners for that task,
// and copies once the user turns to the page, with the activation of the user's tap on it.
TEST_F(WebTest, ACopyOfTheTopDocumentIsJudgedByWhatItCopied) {
  Site stranger;
  const QString usersText = "【Korvel】ユーザーの住所";
  for (const Copy& copy : Copies()) {
    SCOPED_TRACE(copy.name.toStdString());
    CopyFromField(usersText);
    const bool beside = !copy.frameWrites.isEmpty();
    stranger.pages["/"] = QString(R"(<body style="margin: 0"><div id=ad style="height: 100vh"><b class=stranger>%1</b>
        </div><script>ad.onclick = () => { fetch('/pressed'); onblur = () => { const page = ad.outerHTML;
        document.open(); document.write(page); document.close(); getSelection().selectAllChildren(document.body);
        document.execCommand('copy'); fetch('/wrote') } }</script>)")
                              .arg(copy.frameWrites)
                              .toUtf8();
    const QString frame =
        beside ? "<iframe style='display: block; border: 0; height: 50vh' src=" + stranger.Url("/") + "></iframe>" : "";
    site.pages["/"] = QString(R"(<body style="margin: 0"><div id=target style="height: 40vh">%1</div>%2<script>
        for (const type of ['copy', 'cut'])
          addEventListener(type, () => fetch('/copying'), {capture: true, once: true});
        %3; target.addEventListener('click', () => { %4; fetch('/done') }, {once: true})</script>)")
                          .arg(copy.markup, frame, copy.page, copy.tapped)
                          .toUtf8();
    site.requests.clear();
    stranger.requests.clear();
    Open();
    view->LoadUrl(site.Url("/"));
    Events();
    device.ClearRecord();
    if (beside) ASSERT_TRUE(TapFrame("iframe", stranger, "/pressed"));
    ASSERT_TRUE(TapFrame("#target", site, "/done"));
    if (beside) ASSERT_TRUE(AwaitRealTime([&] { return stranger.requests.contains("/wrote"); }));
    PressKeys(scene.Window(), copy.keys);
    // The key reaches the page by a way of its own, which the later copy of the top's own might overtake.
    if (!copy.keys.isEmpty() && !copy.copied)
      ASSERT_TRUE(AwaitRealTime([&] { return site.requests.contains("/copying"); }));
    // What stands is on the clipboard as soon as it is decided, just as it was written.
    if (copy.copied) {
      EXPECT_TRUE(AwaitRealTime([&] { return device.Record().contains("copy kept " + *copy.copied); }));
      EXPECT_EQ(Pasted(), *copy.copied);
      const QString markup = QGuiApplication::clipboard()->mimeData()->html();
      EXPECT_FALSE(markup.contains("stranger") || markup.contains(kPassword)) << markup.toStdString();
    }
    const auto left =
        "const field = target.querySelector('input, textarea, [contenteditable]'); "
        "field ? field.value ?? field.textContent : frame.contentDocument.body.textContent";
    if (copy.leaves) EXPECT_EQ(Await(view->Evaluate(left)), *copy.leaves);
    QStringList decided = copy.copied ? QStringList{"copy kept " + *copy.copied} : QStringList();
    if (beside) decided << "copy undone " + copy.frameWrites;
    EXPECT_EQ(DecidedCopies(), decided);
  }

  // So does select-all and copy of the app's own showcase article, in the article view as the app loads it: the whole
  // page, with its questionnaire's fields as the user filled them.
  const QTemporaryDir folder;
  const QJsonObject article = ShowcaseArticle(drive::StandIn::Start(folder.path()));
  ASSERT_TRUE(article["body"].toString().contains("読者アンケート"));
  CopyFromField(usersText);
  Open(articles::ArticlePageOptions());
  view->LoadHtml(article["css"].toString() + article["body"].toString());
  Events();
  Await(view->Evaluate("document.querySelector('#reason').value = '機体の描写'"));
  device.ClearRecord();
  Tap("h1");
  PressKeys(scene.Window(), "Ctrl+A Ctrl+C");
  ASSERT_TRUE(AwaitRealTime([&] { return device.Saw("copy kept "); }));
  const QString pasted = Pasted();
  EXPECT_TRUE(pasted.contains(article["title"].toString())) << pasted.toStdString();
  EXPECT_TRUE(pasted.contains("その理由（任意）\n機体の描写\n")) << pasted.toStdString();
  EXPECT_EQ(DecidedCopies(), QStringList{"copy kept " + pasted});
}

}  // namespace
}  // namespace korvel
