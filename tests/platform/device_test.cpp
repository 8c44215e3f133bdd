/*
 * Drives the app's device layer against a simulated phone and checks both the answers the app gets
 * and the phone's own record of what reached it. Tests change the phone with Set, step frames or
 * milliseconds so that sheets and timers move on, then read a Task's result or the ordered record.
 * Most use the fixture's phone. The last two start their own on a temporary folder, so that what
 * one phone leaves there can be looked for in the next.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "platform/device/device_sheet.h"
#include "platform/device/location.h"
#include "platform/device/native_dialogs.h"
#include "platform/device/notifications.h"
#include "platform/device/opener.h"
#include "platform/device/system_services.h"
#include "platform/device/wall_clock.h"
#include "platform/ui/finger.h"
#include "platform/ui/label.h"
#include "support/fixtures.h"

namespace korvel {
namespace {

using testing::ElementsAre;

class DeviceTest : public SceneTest {
 protected:
  // Taps the first overlay label whose whole text equals `text`, so "1日" does not match "31日". The
  // frames before let a sheet just asked for appear, and those after let its answer arrive. A
  // missing label ends only this helper, and the calling test runs on.
  void Tap(const QString& text) {
    StepFrames(2);
    SeeFirst();
    const auto labels = Descendants<Label>(scene.Overlay());
    const auto label = std::ranges::find(labels, text, [](const Ref<Label>& each) { return each->Text(); });
    ASSERT_NE(label, labels.end()) << text.toStdString();
    Finger().Tap(*label);
    StepFrames(2);
  }

  // Sends the key straight to the window, so the test does not depend on which item has focus.
  // `autoRepeat` marks the event as the repeat of a key held down.
  void PressEscape(bool autoRepeat = false) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, {}, {}, autoRepeat);
    QCoreApplication::sendEvent(&scene.Window(), &press);
    StepFrames(2);
  }

  bool SheetIsUp() const { return !Descendants<DeviceSheet>(scene.Overlay()).empty(); }

  Lifetime test;
};

TEST_F(DeviceTest, OpensOnlyWhatIsSafeToHandOver) {
  const struct {
    const char* url;
    bool outside;
    bool inTab;
  } cases[] = {
      {"https://news.example/a?b=1#見出し", true, true},
      {"HTTP://news.example", true, true},
      {"mailto:desk@news.example", true, false},
      {"market://details?id=app", true, false},
      {"market://launch?id=app", false, false},
      {"file:///etc/passwd", false, false},
      {"javascript:open('https://news.example')", false, false},
      {"httpx://news.example", false, false},
      {"http:/etc/passwd", false, false},
      {"https://evil.example\\@news.example/", false, false},
      {"/usr/bin/env", false, false},
      {"", false, false},
  };
  // Each row is tried both ways, and a refusal is recorded too, so the record must hold exactly
  // two entries in call order. The market details row gives "browser ..." and then "refused ...",
  // since a custom tab takes only web pages. Clearing first keeps the previous row's entries out.
  for (const auto& [url, outside, inTab] : cases) {
    device.ClearRecord();
    EXPECT_EQ(Opener::Open(url), outside) << url;
    EXPECT_EQ(Opener::OpenCustomTab(url), inTab) << url;
    EXPECT_THAT(device.Record(), ElementsAre((outside ? "browser " : "refused ") + QString(url),
                                             (inTab ? "tab " : "refused ") + QString(url)));
  }
}

// The domain check accepts http and https, any port and subdomains, but the match must begin at a
// dot: "fakenews.example" merely ends in the same letters. The prefix check also needs https, the
// same host and port, and a path still under /help/ once ".." is resolved. An explicit 443 equals
// the https default, while 8443 does not.
TEST(Addresses, AreMatchedByTheirParsedHost) {
  const struct {
    const char* url;
    bool onDomain;
    bool underHelp;
  } cases[] = {
      {"https://news.example/help/a", true, true},
      {"https://NEWS.example:443/help/", true, true},
      {"https://news.example/help/../admin", true, false},
      {"http://news.example/help/", true, false},
      {"https://news.example:8443/help/", true, false},
      {"https://www.news.example/help/", true, false},
      {"https://fakenews.example/help/", false, false},
      {"https://news.example.evil.test/help/", false, false},
      {"https://news.example@evil.test/help/", false, false},
      {"https://evil.test/?https://news.example/help/", false, false},
      {"ftp://news.example/help/", false, false},
  };
  for (const auto& [url, onDomain, underHelp] : cases) {
    EXPECT_EQ(IsOnDomain(url, "news.example"), onDomain) << url;
    EXPECT_EQ(IsUnder(url, "https://news.example/help/"), underHelp) << url;
    EXPECT_FALSE(IsOnDomain(url, "")) << url;
  }
}

TEST_F(DeviceTest, NamesTheKeyOfABadSetting) {
  // One row for each kind of bad setting: a value the key does not take, a latitude of 91 where 90
  // is the limit, and an unknown key.
  for (const auto& [key, value] : {std::pair("gps", "maybe"), {"position", "91,0"}, {"colour", "red"}}) {
    EXPECT_THAT([&] { device.Set(key, value); }, testing::ThrowsMessage<Error>(testing::HasSubstr(key)));
  }
}

TEST_F(DeviceTest, BackKeyPassesAnInputByAndDismissesASheetFirst) {
  int presses = 0;
  BackKey::OnPressed().Subscribe(test, [&] { ++presses; });
  Make("TextInput { focus: true; Keys.onEscapePressed: console.warn('the input heard it') }");
  PressEscape();
  // A repeat from a held key must not count as another press, so the count stays at 1.
  PressEscape(true);
  EXPECT_EQ(presses, 1);

  // Confirm returns before there is an answer. The first Escape closes the sheet as a "no" and is
  // not passed on to BackKey, so the count stays at 1; with the sheet gone, the next one raises it
  // to 2.
  const Task<bool> answer = NativeDialog::Confirm("終了しますか？", "はい", "いいえ");
  PressEscape();
  EXPECT_FALSE(answer.Result());
  EXPECT_EQ(presses, 1);
  PressEscape();
  EXPECT_EQ(presses, 2);
}

TEST_F(DeviceTest, SheetsGiveTheUsersAnswer) {
  const Task<bool> open = NativeDialog::Confirm(
      "ブラウザで次のページを開きますか？\nhttps://news.example/articles/2025/06/summer-festival?utm_source=kya",
      "開く", "キャンセル");
  Tap("開く");
  EXPECT_TRUE(open.Result());

  const Task<bool> shared = ShareSheet::Share("#コルヴェル 夏祭りの開催が決定", "https://news.example/1");
  Tap("コピーして共有");
  EXPECT_TRUE(shared.Result());
  EXPECT_TRUE(device.Saw("clipboard #コルヴェル 夏祭りの開催が決定 https://news.example/1"));

  // Choosing February while the 31st is selected passes through a date that does not exist. The
  // later taps on the year and the day must still lead to 1 February 2023.
  const auto date = NativeDialog::PickDate({2024, 1, 31});
  for (const char* text : {"2月", "2023年", "1日", "OK"}) Tap(text);
  EXPECT_EQ(date.Result(), DateTime(2023, 2, 1));
  EXPECT_FALSE(SheetIsUp());
}

// An isolated phone writes nothing of the app's on the clipboard, and notes what the app writes and what comes onto the
// clipboard alike: a copy by its plain text, or by its markup where it has none.
TEST_F(DeviceTest, AnIsolatedClipboardNotesWhatComesOntoIt) {
  QClipboard& clipboard = *QGuiApplication::clipboard();
  device.ClearRecord();
  clipboard.setText("before");
  // The app's text goes into the record only, so the system clipboard still holds "before".
  Clipboard::SetText("app");
  EXPECT_EQ(clipboard.text(), "before");
  CopyFromField("field");
  // The clipboard takes ownership of the object in setMimeData, so it is not deleted here.
  auto* markup = new QMimeData;
  markup->setHtml("<b>page</b>");
  clipboard.setMimeData(markup);
  EXPECT_THAT(device.Record(),
              ElementsAre("clipboard before", "clipboard app", "clipboard field", "clipboard <b>page</b>"));
}

TEST_F(DeviceTest, PermissionPromptPausesTheAppUntilItIsRefusedForGood) {
  std::vector<bool> pauses;
  scene.OnPause.Subscribe(test, [&](bool paused) { pauses.push_back(paused); });
  Permissions::Request(Permission::Location);
  // A second request while the first is unanswered must not pause the app again: one tap leaves
  // exactly one pause and one resume.
  Permissions::Request(Permission::Location);
  Tap("許可しない");
  EXPECT_THAT(pauses, ElementsAre(true, false));
  EXPECT_TRUE(Permissions::ShouldShowRationale(Permission::Location));

  Permissions::Request(Permission::Location);
  Tap("許可しない（次回から表示しない）");
  // After a refusal for good, a request shows no sheet, and the rationale, which a first refusal
  // allows, is no longer offered.
  Permissions::Request(Permission::Location);
  StepFrames(3);
  EXPECT_FALSE(SheetIsUp());
  EXPECT_FALSE(Permissions::ShouldShowRationale(Permission::Location));

  bool enabledOnResume = false;
  // The handler runs on pause and on resume, and the last call's value remains. The permission
  // must therefore already be in force when the resume is announced, not some frames later.
  scene.OnPause.Subscribe(test, [&](bool) { enabledOnResume = LocationService::IsEnabledByUser(); });
  Permissions::OpenAppSettings();
  Tap("許可する");
  EXPECT_TRUE(enabledOnResume);
}

TEST_F(DeviceTest, PositionFollowsThePhoneOnlyWhileTheServiceRuns) {
  device.Set("permission", "granted");
  device.Set("position", "34.5,135.25");
  LocationService::Start();
  // Starting gives no fix at once: the latitude stays 0 until the service has reached Running,
  // which takes some steps.
  EXPECT_EQ(LocationService::LastFix().latitude, 0);
  ASSERT_TRUE(StepUntil([] { return LocationService::GetStatus() == LocationService::Status::Running; }));
  LocationService::Stop();
  device.Set("position", "43,141");
  // The move to 43,141 came after Stop, so the last fix keeps its old longitude. 135.25 is exact
  // in binary, which lets it be compared for equality.
  EXPECT_EQ(LocationService::LastFix().longitude, 135.25);
}

// The phone's file is read as the settings are: a damaged member costs only itself, the whole file is kept aside, and
// the log says so.
TEST_F(DeviceTest, ADamagedPhoneFileKeepsTheIdAndTheReminders) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("device.json");
  QString identity;
  {
    // The inner scope ends this phone before its file is read and altered below.
    Device phone(Device::Options{folder.path()});
    phone.Set("clock", "2025/06/02 12:00:00");
    identity = DeviceInfo::UniqueId();
    LocalNotifications::Send({.title = "予定", .text = "開演", .fireTime = WallClock::Now().AddSeconds(2)}, "c");
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  const QByteArray whole = file.readAll();
  // Puts a byte that UTF-8 does not allow, and a semicolon, in place of the comma after one
  // member. The assertion below catches a change of the file's format, which would leave nothing
  // replaced and the test without any damage to check.
  const QByteArray damaged = QByteArray(whole).replace("\"last-notification\": 1,", "\"last-notification\": 1\xff;");
  ASSERT_NE(damaged, whole);
  // Shrinking the file to nothing also brings the position back from the end that readAll reached,
  // so the write starts at 0.
  ASSERT_TRUE(file.resize(0) && file.write(damaged) == damaged.size());
  file.close();

  // Must exist before the phone does, since the message is logged while the phone reads its file.
  const LogCapture log;
  Device phone(Device::Options{folder.path()});
  phone.Set("clock", "2025/06/02 12:00:00");
  EXPECT_EQ(DeviceInfo::UniqueId(), identity);
  StepMs(2100);
  EXPECT_THAT(phone.Record(), ElementsAre("notification 予定 開演"));
  QFile aside(path + ".damaged");
  EXPECT_TRUE(aside.open(QIODevice::ReadOnly) && aside.readAll() == damaged);
  ASSERT_EQ(log.messages.size(), 1);
  EXPECT_TRUE(log.messages[0].contains("values that could be read are kept")) << log.messages[0].toStdString();
}

TEST_F(DeviceTest, NotificationsAndIdentityOutlastARestart) {
  const QTemporaryDir folder;
  std::optional<Device> phone;
  // emplace destroys the old phone before it makes the next, so the two do not share the folder at
  // one time. Setting the same clock each time makes every run begin at 12:00:00.
  const auto restart = [&] {
    phone.emplace(Device::Options{folder.path()});
    phone->Set("clock", "2025/06/02 12:00:00");
  };
  restart();
  const QString identity = DeviceInfo::UniqueId();
  const int id =
      LocalNotifications::Send({.title = "予定", .text = "開演", .fireTime = WallClock::Now().AddSeconds(2)}, "c");

  restart();
  EXPECT_EQ(DeviceInfo::UniqueId(), identity);
  // The notification is due at 2000 ms. At 1900 it has not been shown, so tapping it is an error;
  // at 2100 it has been.
  StepMs(1900);
  EXPECT_THROW(phone->Set("notification-tap", "開演"), Error);
  StepMs(200);
  EXPECT_THAT(phone->Record(), ElementsAre("notification 予定 開演"));
  phone->Set("notification-tap", "開演");
  phone->Set("push", "articleId/1");

  restart();
  // The tap and the push made in the previous run are what this run finds at its start.
  EXPECT_EQ(LocalNotifications::TappedId(), id);
  EXPECT_EQ(PushMessaging::TakeLink(), "articleId/1");
  // Ids go on rising across restarts, so a new notification cannot be taken for an earlier one. It
  // is cancelled at once, and the next run must not show it.
  EXPECT_GT(LocalNotifications::Send({}, "c"), id);
  LocalNotifications::CancelAllScheduled();

  restart();
  StepFrames();
  EXPECT_FALSE(phone->Saw("notification"));
  // A tap is reported only to the run that follows it, and a link that was taken does not come
  // back.
  EXPECT_EQ(LocalNotifications::TappedId(), std::nullopt);
  EXPECT_FALSE(PushMessaging::HasLink());
}

}  // namespace
}  // namespace korvel
