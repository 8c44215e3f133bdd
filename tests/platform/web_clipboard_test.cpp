#include <QClipboard>
#include <QGuiApplication>
#include <QQuickWindow>

#include "platform/web_fixture.h"

namespace korvel {
namespace {

constexpr auto kSelect = "getSelection().selectAllChildren(target)";
constexpr auto kSelectAndCopy = "getSelection().selectAllChildren(target); document.execCommand('copy')";
// A page that refuses copies of its own text, as copy-protected sites do, and lets a copy of the rest be.
constexpr auto kRefuses =
    "document.addEventListener('copy', event => target.contains(getSelection().anchorNode) && "
    "event.preventDefault())";
constexpr auto kAdvert = "【Korvel】の広告";

// What a page copies, from a table of ordinary pages, stands on the phone's clipboard as the engine wrote it, since
// the top document tells what it copied as the engine writes it: its selection read as the engine reads it (blocks,
// lines, no-break spaces, the text of pictures, a field's, without what cannot be selected), or the text that the page
// gave the copy. A copy that the page cancelled without data, or one of nothing, writes nothing, and vouches for
// nothing that a frame of another site writes in that moment: the frame opens its document anew, which erases the frame
// script's listeners for that task, and copies once the user turns to the page, with the activation of the user's tap
// on it.
TEST_F(WebTest, ACopyOfTheTopDocumentIsJudgedByWhatItCopied) {
  Site stranger;
  stranger.pages["/"] = QString(R"(<body style="margin: 0"><div id=ad style="height: 100vh">%1</div><script>
      ad.onclick = () => { fetch('/pressed'); onblur = () => { const page = ad.outerHTML; document.open();
        document.write(page); document.close(); getSelection().selectAllChildren(document.body);
        document.execCommand('copy'); fetch('/wrote') } }</script>)")
                            .arg(kAdvert)
                            .toUtf8();
  const struct {
    const char* name;
    const char* markup;
    // The page's own script, and what a tap on it does; a copy by key follows the tap where `byKey`.
    const char* page;
    const char* tapped;
    bool byKey;
    // What stands, if anything.
    const char* copied;
    bool beside = false;
  } cases[] = {
      {"text", "【Korvel】の住所", "", kSelectAndCopy, false, "【Korvel】の住所"},
      {"lines", "A&nbsp;&nbsp;B<br>C<p>D</p><table><tr><td>E<td>F</table>", "", kSelectAndCopy, false,
       "A  B\nC\nD\n\nE\tF"},
      {"pictures", "<b>a <img alt=😀 src=/none> b</b><img alt=Z src=/none>c<img alt=x hidden src=/none>", "",
       kSelectAndCopy, false, "a 😀 bZc"},
      {"unselectable",
       "【Korvel】の<span style='user-select: none'>［共有］</span>住所<p style='user-select: none'>広告</p>"
       "<p>次<img alt=😀 src=/none style='user-select: none'></p>",
       "", kSelectAndCopy, false, "【Korvel】の住所\n\n次"},
      {"field", "<input value='【Korvel】の住所'>", "",
       "const field = target.querySelector('input'); field.focus(); field.select(); document.execCommand('cut')", false,
       "【Korvel】の住所"},
      {"page's data", "【Korvel】の住所",
       "target.addEventListener('copy', event => { event.clipboardData.setData('text/plain', getSelection() + "
       "'（Korvel）'); event.preventDefault(); event.stopPropagation() })",
       kSelectAndCopy, false, "【Korvel】の住所（Korvel）"},
      {"by key", "【Korvel】の住所", "", kSelect, true, "【Korvel】の住所"},
      {"refused", "【Korvel】の住所", kRefuses, kSelectAndCopy, false, nullptr},
      {"refused by key", "【Korvel】の住所", kRefuses, kSelect, true, nullptr},
      {"nothing selected", "【Korvel】の住所", "", "getSelection().empty(); document.execCommand('copy')", false,
       nullptr},
      {"by key beside a frame", "【Korvel】の住所", "", kSelect, true, "【Korvel】の住所", true},
      {"by script beside a frame", "【Korvel】の住所", "", kSelectAndCopy, false, "【Korvel】の住所", true},
      {"refused by key beside a frame", "【Korvel】の住所", kRefuses, kSelect, true, nullptr, true},
      {"nothing selected beside a frame", "【Korvel】の住所", "",
       "getSelection().empty(); document.execCommand('copy')", false, nullptr, true},
      // A copy event that the page made writes nothing, though what it selected is what the frame writes.
      {"a script's event beside a frame", kAdvert, "",
       "getSelection().selectAllChildren(target); target.dispatchEvent(new ClipboardEvent('copy', {bubbles: true}))",
       false, nullptr, true},
  };
  for (const auto& [name, markup, page, tapped, byKey, copied, beside] : cases) {
    SCOPED_TRACE(name);
    CopyFromField("【Korvel】ユーザーの住所");
    const QString frame =
        beside ? "<iframe style='display: block; border: 0; height: 50vh' src=" + stranger.Url("/") + "></iframe>" : "";
    site.pages["/"] = QString(R"(<body style="margin: 0"><div id=target style="height: 40vh">%1</div>%2<script>
        %3; target.addEventListener('click', () => { %4; fetch('/done') }, {once: true});
        addEventListener('copy', () => fetch('/copying'), {once: true})</script>)")
                          .arg(markup, frame, page, tapped)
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
    if (byKey) {
      for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_C, Qt::ControlModifier, "c");
        QCoreApplication::sendEvent(&scene.Window(), &key);
      }
      // The key reaches the page by a way of its own, which the later copy of the top's own might overtake.
      ASSERT_TRUE(AwaitRealTime([&] { return site.requests.contains("/copying"); }));
    }
    QStringList decided = copied ? QStringList{QString("copy kept ") + copied} : QStringList();
    if (beside) decided << QString("copy undone ") + kAdvert;
    EXPECT_EQ(DecidedCopies(), decided);
  }
}

}  // namespace
}  // namespace korvel
