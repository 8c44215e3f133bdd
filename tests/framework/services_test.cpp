/*
 * Checks the app-wide services for texts, time, the loading overlay and links that lead to help or
 * out of the app. Text and address functions are tested with tables of input and expected result,
 * many of them near misses that a simpler comparison would let through. The clocks and the overlay
 * run on stepped time, so results depend on the steps between calls. The text table is global, and
 * the test that fills it empties it again.
 */
#include "app/main_scene_model.h"
#include "framework/services/app_date_time.h"
#include "framework/services/client_time_manager.h"
#include "framework/services/help/help_button.h"
#include "framework/services/help/support_pages.h"
#include "framework/services/loading/loading_service.h"
#include "framework/services/localization_manager.h"
#include "framework/services/string_utility.h"
#include "framework/shared/open_outside.h"
#include "platform/device/device.h"
#include "support/fixtures.h"
#include "support/shell_fixture.h"

namespace korvel {
namespace {

TEST(TextTableFile, RowsBecomeEntries) {
  const QHash<QString, QString> expected{
      {"Plain", "text"}, {"Quoted", "a, b"}, {"Odd", "5\" a"}, {"Link", "<a href=\"x\">a"}, {"Lines", "a\nb"}};
  // The key is the second column and the text the third. A repeated key keeps its first text, and
  // rows that start with #, lack a key or are too short are dropped. Quotes enclose a field only
  // when they open it: in 5" a, b the quote is plain text, so the field ends at the comma. Lines
  // may end in CR, LF or both, and a written \n becomes a line break.
  EXPECT_EQ(LocalizationManager::ParseTable(",Plain,text,note\r\n"
                                            ",Plain,second\r"
                                            "#,Comment,text\n"
                                            ",,keyless\n"
                                            ",Short\n"
                                            ",Quoted,\"a, b\"\n"
                                            ",Odd,5\" a, b\n"
                                            ",Link,<a href=\"x\">a, b</a>\n"
                                            ",Lines,a\\nb"),
            expected);
}

TEST(StringUtility, MatchesAcrossCaseAndFromHiraganaToKatakana) {
  // The match works one way: a hiragana key finds katakana text, but a katakana key does not find
  // hiragana. Full-width Latin letters are not folded by case. The last text is か followed by a
  // combining voiced mark, which together form another letter, so the bare か must not be found in
  // it.
  const std::vector<std::tuple<QString, QString, bool>> cases{
      {"カメラ", "かめ", true}, {"かめら", "かめ", true}, {"かめら", "カメ", false},   {"ァン", "ぁん", true},
      {"xABCx", "abc", true},   {"xabcx", "ABC", true},   {"ＡＢＣ", "ａｂｃ", false}, {"ab", "abc", false},
      {"abc", "", false},       {"", "", false},          {"か\u3099", "か", false}};
  for (const auto& [text, key, found] : cases) {
    EXPECT_EQ(StringUtility::IsContainText(text, key), found) << (text + " / " + key).toStdString();
  }
}

TEST(StringExtensions, CutsATabNameAfterTwelveCharacters) {
  EXPECT_EQ(StringExtensions::TruncateToCategoryName("123456789012", true), "123456789012");
  EXPECT_EQ(StringExtensions::TruncateToCategoryName("1234567890123", true), "123456789012…");
  // The emoji takes two UTF-16 units, so the text has 13 and a cut after 12 would split it. It is
  // dropped whole, leaving 11. The flag decides whether the ellipsis is added.
  EXPECT_EQ(StringExtensions::TruncateToCategoryName("12345678901😀", false), "12345678901");
}

TEST(ClientTime, RunsOnFromTheLastReadableServerTime) {
  const auto clock = std::make_shared<ClientTimeManager>();
  const QString noon = "2025/06/02 12:00:00";
  // Time that passes before the first SetupTime must not be added to the server's time.
  StepMs(5000);
  clock->SetupTime(noon);
  // The flag says whether the same moment counts, so with true noon is both behind and ahead of
  // itself, and with false neither. A text that can't be read as a time answers true to both.
  EXPECT_TRUE(clock->IsBehindCurrentTime(noon, true) && clock->IsAheadCurrentTime(noon, true));
  EXPECT_FALSE(clock->IsBehindCurrentTime(noon, false) || clock->IsAheadCurrentTime(noon, false));
  EXPECT_TRUE(clock->IsBehindCurrentTime("soon", false) && clock->IsAheadCurrentTime("soon", false));

  StepMs(120'500);
  // An unreadable time leaves the clock running from the last good one: 120.5 s after noon reads
  // as 12:02:00.
  clock->SetupTime("soon");
  EXPECT_EQ(clock->NowTime().ToString(), "2025/06/02 12:02:00");
  EXPECT_TRUE(clock->IsBehindCurrentTime(noon, false));
}

TEST(AppDateTime, NamesTheTimeLeft) {
  const auto clock = std::make_shared<AppDateTime>();
  const DateTime noon(2025, 6, 2, 12);
  EXPECT_EQ(clock->GetRemainingText(noon), "");
  clock->SetDateTime("2025-06-02T12:00:00+09:00");

  TextTable::Get().Load({{"CommonTimeOver", "over"},
                         {"CommonTimeOverOneYear", "year"},
                         {"CommonTimeOverDayLeft", "{0} d"},
                         {"CommonTimeOverHourLeft", "{0} h"},
                         {"CommonTimeOverMinuteLeft", "{0} min"}});
  // The values stand on the edges between units: 299 s is still under five minutes and gets a
  // wording that the loaded table does not hold, while 300 s is the first to be given in minutes.
  // Days run up to 364, and from 365 on the answer is the year text.
  const std::map<int, QString> bySeconds{{0, "over"},    {299, "もうすぐ終了"},  {300, "5 min"},       {3600, "1 h"},
                                         {86400, "1 d"}, {364 * 86400, "364 d"}, {365 * 86400, "year"}};
  for (const auto& [seconds, text] : bySeconds) EXPECT_EQ(clock->GetRemainingText(noon.AddSeconds(seconds)), text);
  // The table is shared by the whole process, so these entries would otherwise show up in later
  // tests.
  TextTable::Get().Load({});

  StepMs(59'000);
  // NowDateTime moves in whole minutes, so 59 s later it is still noon, and two more seconds bring
  // 12:01. CheckLatenessS does see the seconds, as 12:00:30 has already passed at 12:00:59.
  EXPECT_EQ(clock->NowDateTime(), noon);
  EXPECT_TRUE(clock->CheckLatenessS("2025-06-02T12:00:30+09:00"));
  StepMs(2000);
  EXPECT_EQ(clock->NowDateTime(), noon.AddMinutes(1));
}

class LoadingTest : public SceneTest {
 protected:
  // Blocking input and showing the loading sign are two states. This one reads the transparent
  // panel, while IsLoadingActive tells whether the sign is up.
  bool Blocks() const { return overlay->transparentPanel->isVisible(); }

  Ref<LoadingService> overlay = GetTemplate<LoadingService>().Instantiate(scene.Root());
};

TEST_F(LoadingTest, BlocksAtOnceAndShowsASecondAfterTheLatestStart) {
  EXPECT_FALSE(Blocks());
  overlay->StartLoading(LoadingType::Connecting);
  EXPECT_TRUE(Blocks());
  StepMs(600);
  // The second start begins the wait anew. 900 ms later, 1500 after the first start, the sign is
  // still hidden, and at 1100 ms it is up.
  overlay->StartLoading(LoadingType::Connecting);
  StepMs(900);
  EXPECT_FALSE(overlay->IsLoadingActive());
  StepMs(200);
  EXPECT_TRUE(overlay->IsLoadingActive());

  overlay->StartLoading(LoadingType::Connecting);
  // Starts are not counted: one end closes all three, and also calls off the showing that the last
  // start had scheduled.
  overlay->EndLoading();
  StepMs(1100);
  EXPECT_FALSE(Blocks() || overlay->IsLoadingActive());
}

TEST_F(LoadingTest, TheForcedOverlayOutlastsRequestsButNotItsGuard) {
  ScopeGuard forced = ForceLoading();
  overlay->EndLoading();
  EXPECT_TRUE(overlay->IsLoadingActive());
  {
    // Hiding takes away the sign but not the block, so a request that starts meanwhile still keeps
    // taps out.
    const ScopeGuard hidden = HideLoading();
    overlay->StartLoading(LoadingType::Connecting);
    EXPECT_TRUE(Blocks());
    EXPECT_FALSE(overlay->IsLoadingActive());
  }
  // The request started above was never ended, yet releasing the guard clears the block as well.
  forced.Release();
  EXPECT_FALSE(Blocks());
}

using FaqAddress = ShellTest;

// The section's title is the anchor as it stands, markup and all.
TEST_F(FaqAddress, NamesTheUserAndLeadsToTheTopicsSectionIfItHasOne) {
  AppModel().User = std::make_shared<UserModel>(UserModel{.display_id = "4821"});
  const std::map<HelpType, QString> endings{
      {HelpType::None, "?user_id=4821&os=Android"},
      {HelpType::ToolCheckIn, "?user_id=4821&os=Android"},
      {HelpType::SouvenirCheckIn, "?user_id=4821&os=Android#Listおみやげチェックインについて"},
      {HelpType::MyPageProfile, "&os=Android#Listコルヴェルユポアプリ<br>ポイントプログラムについて"}};
  // Just the end of the address is compared, so the profile case says nothing about how its user
  // id is written.
  for (const auto& [type, ending] : endings) {
    EXPECT_TRUE(HelpPageAddress("https://a.example/accounts/faq", type).endsWith(ending)) << ending.toStdString();
  }
}

TEST(SupportPages, OnlyTheirOwnAddressesGetTheirTitles) {
  const std::vector<SupportPage> pages{{"https://toys.example/support", "Toys"}, {"https://music.example", "Music"}};
  // The listed address must be the real start of the url and end at a host or path boundary. The
  // others carry it in the query, as a prefix of a longer host, as the user part before @, or
  // inside a file path.
  const std::map<QString, QString> titles{{"https://toys.example/support/form?id=1", "Toys"},
                                          {"https://music.example/", "Music"},
                                          {"https://toys.example/shop", ""},
                                          {"https://evil.example/?https://toys.example/support", ""},
                                          {"https://music.example.evil.example/", ""},
                                          {"https://music.example@evil.example/", ""},
                                          {"file:///https://toys.example/support", ""}};
  for (const auto& [url, title] : titles) EXPECT_EQ(SupportPageTitle(url, pages), title) << url.toStdString();
}

using OpenOutsideTest = SceneTest;

TEST_F(OpenOutsideTest, AnAddressThatIsNoWebAddressIsNotOffered) {
  const Device device;
  // httpx begins like a web scheme and must still be refused, so the scheme has to be compared as
  // a whole.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "httpx://a.example/", ""}) {
    EXPECT_FALSE(Await(ConfirmOpenOutside(url, "a trusted name")));
  }
  // The refusal comes before the device is asked for anything, and the name passed along makes no
  // difference.
  EXPECT_THAT(device.Record(), testing::IsEmpty());
}

}  // namespace
}  // namespace korvel
