#include <QImage>
#include <QTemporaryDir>

#include "support/driver_run.h"
#include "support/fixtures.h"

// The in-app browser's sample page under the phone's finger, in the real app at a phone's size and a tablet's: a drag
// on the page's button sends nothing and moves the page, while a tap sends once; a drag moves a box and a row that
// scroll on their own, a frame of another site (as the pictures before and after it show), and the page where such a
// frame cannot scroll.
namespace korvel::media {
namespace {

// Added to the top of the sample page. The frames are of another origin than the page: the same server by another name.
constexpr auto kControls = R"js(
  const away = location.origin.replace('127.0.0.1', 'localhost');
  document.body.insertAdjacentHTML('afterbegin', `
    <form id=form onsubmit="event.preventDefault(); this.dataset.sent = Number(this.dataset.sent || 0) + 1">
      <input id=send type=submit value=送信 style="display: block; width: 100%; height: 60px"></form>
    <div id=box style="height: 120px; overflow: auto"><div style="height: 600px">箱</div></div>
    <div id=row style="overflow-x: auto"><div style="width: 2000px; height: 60px">横に長い列</div></div>
    <iframe id=long style="display: block; width: 100%; height: 150px; border: 0" src="${away}/web/guide"></iframe>
    <iframe id=short style="display: block; width: 100%; height: 150px; border: 0" src="${away}/web/sites/framed/pickup"></iframe>`);
  let framed = 0;
  for (const frame of document.querySelectorAll('iframe')) frame.onload = () => ++framed === 2 && (document.body.dataset.framed = 1))js";

// Marks the page "held" where `condition` holds, and "failed" where it does not.
QString Holds(const QString& condition) {
  return QString(R"(page run "document.body.id = (%1) ? 'held' : 'failed'")").arg(condition) + "\npage see #held";
}

TEST(BrowserFinger, MovesWhatLiesUnderItAndPressesNothing) {
  for (const char* size : {"450x800", "768x1024"}) {
    SCOPED_TRACE(size);
    const QStringList steps = {
        "open WebViewDialogView",
        "page see h1 シリーズガイド",
        QString("page run \"%1\"").arg(QString(kControls).replace('"', "\\\"").replace('\n', ' ')),
        "page see body[data-framed]",
        "page drag #send 0 -150",
        Holds("!form.dataset.sent && scrollY > 50"),
        "page run scrollTo(0, 0)",
        "page tap #send",
        Holds("form.dataset.sent === '1'"),
        "page run \"box.scrollIntoView({block: 'center'}); window.before = scrollY\"",
        "page drag #box 0 -150",
        Holds("box.scrollTop > 50 && scrollY === before"),
        "page drag #row -150 0",
        Holds("row.scrollLeft > 50 && scrollY === before"),
        "page run \"long.scrollIntoView({block: 'center'}); window.before = scrollY\"",
        "shot before.png",
        "page drag #long 0 -150",
        "shot after.png",
        Holds("scrollY === before"),
        "page run \"short.scrollIntoView({block: 'center'}); window.before = scrollY\"",
        "page drag #short 0 -150",
        Holds("scrollY > before + 50"),
        "page see h1 シリーズガイド",
    };
    const QTemporaryDir folder;
    const DriverRun run =
        RunDriver({"--size", size}, steps.join('\n'), QProcessEnvironment::systemEnvironment(), folder.path());
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    // The page around the frame of another site stood still, so what moved is the frame.
    const QImage before(folder.filePath("before.png"));
    ASSERT_FALSE(before.isNull());
    EXPECT_TRUE(before != QImage(folder.filePath("after.png"))) << "the frame did not move";
  }
}

}  // namespace
}  // namespace korvel::media
