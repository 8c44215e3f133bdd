/*
 * Checks the helpers between the app and the device: link parameters with an encrypted user id,
 * the safe area, audio focus, and the on-screen readouts. Tests set a value such as the clock or
 * the status bar on the device, step frames where the scene has to react, and read the result. The
 * link tests fix the clock first because date and time go into both the link and its key.
 */
#include <QQuickWindow>

#include "framework/device/device_services.h"
#include "framework/device/diagnostic_displays.h"
#include "framework/device/safe_area_utility.h"
#include "framework/device/url_parameter_utility.h"
#include "framework/services/localization_manager.h"
#include "platform/content/crypto.h"
#include "platform/device/system_services.h"
#include "support/fixtures.h"

namespace korvel {
namespace {

using DeviceUtilitiesTest = SceneTest;

TEST(UrlParameterUtility, AddsPairsBeforeTheFragmentAndKnowsAWebAddress) {
  const struct {
    const char* url;
    bool tagged;
    const char* expected;
  } cases[] = {
      {"https://a.example/", true, "https://a.example/?utm_source=kya&z=1&b=2"},
      {"https://a.example/?q", false, "https://a.example/?q&z=1&b=2"},
      {"https://a.example/#top?x", true, "https://a.example/?utm_source=kya&z=1&b=2#top?x"},
      {"https://a.example/?utm_source=mail", true, "https://a.example/?utm_source=mail"},
  };
  // A query without a value is continued with an ampersand, and a question mark behind the
  // fragment sign does not count as a query. An address that already names its source comes back
  // untouched, without even z and b.
  for (const auto& [url, tagged, expected] : cases) {
    EXPECT_EQ(UrlParameterUtility::SetParameter(url, tagged, {{"z", "1"}, {"b", "2"}}), expected);
  }
  for (const char* url :
       {"/web/contact", "www.a.example", "mailto:a@a.example", "korvel://home", "file:///https://a"}) {
    EXPECT_FALSE(UrlParameterUtility::IsValidURL(url)) << url;
  }
  EXPECT_TRUE(UrlParameterUtility::IsValidURL("http://a.example/") &&
              UrlParameterUtility::IsValidURL("https://a.example/x"));
}

TEST_F(DeviceUtilitiesTest, AFormsServerCanRebuildTheKeyOfALink) {
  device.Set("clock", "2025/06/02 13:47:00");
  const auto user = UrlParameterUtility::ContanctParamterEncrypt("user-1", "shared", "Salt");
  EXPECT_EQ(user.dt + user.tm, "202506021347");
  // After the salt come 40 bytes in hex: 16 for the initialisation vector and 24 Base64
  // characters, which hold one 16-byte cipher block.
  ASSERT_THAT((user.rid + user.uid).toStdString(), testing::MatchesRegex("[0-9]{4}Salt[0-9A-F]{80}"));

  // The password is 13:47 with its digits rearranged to 3174, then rid, then the date rearranged
  // to 20520260, then the shared text. A server can build it from dt, tm and rid in the link, so
  // the order must not change.
  const QByteArray key = Pbkdf2HmacSha1("3174" + user.rid.toUtf8() + "20520260shared", "Salt", 1000, 32);
  const QByteArray bytes = QByteArray::fromHex(user.uid.mid(4).toUtf8());
  // The text encrypted is the Base64 form of user-1, not the id itself.
  EXPECT_EQ(QByteArray::fromBase64(bytes.mid(16)), EncryptAes256Cbc("dXNlci0x", key, bytes.left(16)));
  // The first 36 characters are the salt and the vector in hex, so a difference here means a fresh
  // vector per call.
  EXPECT_NE(UrlParameterUtility::ContanctParamterEncrypt("user-1", "shared", "Salt").uid.left(36), user.uid.left(36));
}

TEST_F(DeviceUtilitiesTest, TheDeletionLinkLeadsToTheShippedFormWithTheUserInItsOrder) {
  device.Set("clock", "2025/06/02 13:47:00");
  TextTable::Get().Load(LocalizationManager::ParseTable(ShippedTexts()));
  const QString url = UrlParameterUtility::SetDeleteAccountParameter("user-1");
  // The table is shared, so it is emptied before the expectation is checked.
  TextTable::Get().Load({});
  EXPECT_THAT(url.toStdString(),
              testing::MatchesRegex("\\{server\\}/web/account-deletion\\?direct=korvel_yupo_app"
                                    "&link=deleteaccount&user_id=stand_in_account_removal[0-9A-F]{80}"
                                    "&dt=20250602&tm=1347&rid=[0-9]{4}&lang=jpn"));
}

TEST_F(DeviceUtilitiesTest, ContentKeepsClearOfTheStatusBarOrTheNotch) {
  const qreal bottom = scene.Root()->height();
  device.Set("status-bar", "40");
  const auto area = Make<SafeAreaUtility>("import Korvel.Shell\nSafeAreaUtility {}");
  EXPECT_EQ(area->y(), 40);

  device.Set("safe-area", "90,30");
  StepFrames();
  // The notch replaces the status bar's 40 and is not added to it.
  EXPECT_EQ(area->y(), 90);
  EXPECT_DOUBLE_EQ(area->y() + area->height(), bottom - 30);
  area->SetBottomFit(true);
  StepFrames();
  EXPECT_DOUBLE_EQ(area->y() + area->height(), bottom);

  EXPECT_FALSE(SafeAreaUtility::IsPadOrTablet());
  scene.Window().resize(405, 648);
  // The new size reaches the scene some frames after the resize, hence the wait.
  EXPECT_TRUE(StepUntil(SafeAreaUtility::IsPadOrTablet));
}

TEST_F(DeviceUtilitiesTest, SoundFollowsTheAudioFocusOnceItWasTaken) {
  const auto audio = std::make_shared<ExternalAudioService>();
  audio->Initialized();
  device.Set("audio-focus", "loss");
  // Focus has not been taken yet, so its loss must not silence the app. After MuteExternal the
  // same event pauses the output.
  EXPECT_FALSE(AudioFocus::OutputPaused().Get());
  audio->MuteExternal();
  device.Set("audio-focus", "loss");
  EXPECT_TRUE(AudioFocus::OutputPaused().Get());
  device.Set("audio-focus", "gain");
  EXPECT_FALSE(AudioFocus::OutputPaused().Get());
}

TEST_F(DeviceUtilitiesTest, ReadoutsHideAtFirstAndMeasureWhenShown) {
  const auto fps = GetTemplate<FpsDisplay>().Instantiate(scene.Root());
  const auto memory = GetTemplate<MemoryDisplay>().Instantiate(scene.Root());
  StepFrames();
  EXPECT_FALSE(fps->isVisible());
  fps->setVisible(true);
  memory->setVisible(true);
  // The frame rate needs a little over a second of frames before it reads a steady 60.0.
  StepMs(1200);
  EXPECT_EQ(fps->fpsText->Text(), "60.0");
  EXPECT_THAT(memory->memoryText->Text().toStdString(), testing::MatchesRegex("[1-9][0-9.]*MB"));

  constexpr qint64 kMebibyte = 1 << 20;
  EXPECT_EQ(FpsDisplay::Describe(50).color, Qt::green);
  EXPECT_EQ(FpsDisplay::Describe(39.9).color, Qt::red);
  // One KiB above 800 MiB is still green, while a tenth of a MiB above 1000 is red.
  EXPECT_EQ(MemoryDisplay::Describe(800 * kMebibyte + 1024).color, Qt::green);
  EXPECT_EQ(MemoryDisplay::Describe(1000 * kMebibyte + kMebibyte / 10).color, Qt::red);
}

}  // namespace
}  // namespace korvel
