/*
 * Checks which title picture a launch shows, when an update or new terms are called for, and which
 * addresses count as a return from the login. The version and login rules are tried as plain
 * functions on pairs or tables of values. The pictures take turns through stored settings that
 * each launch changes, so the order of those checks matters.
 */
#include <QTemporaryDir>

#include "api/settings_store.h"
#include "start/account/account_link.h"
#include "start/title/title_rules.h"
#include "support/fixtures.h"

namespace korvel::start {
namespace {

TEST(KeyVisuals, ComeInTurnByPriority) {
  const QTemporaryDir folder;
  SettingsStore::Open(folder.filePath("settings.json"));
  const TitleImageModel model({{"low", "", "", 1}, {"a", "", "", 2}, {"b", "", "", 2}});
  const auto launch = [&model] {
    const QString keyVisual = model.GetOpenTitleImageSetName().value(0);
    TitleImageModel::MarkShown(keyVisual);
    return keyVisual;
  };

  // Both have priority 2, so either may come first; the braces run the two launches from left to
  // right.
  EXPECT_THAT((std::vector{launch(), launch()}), testing::UnorderedElementsAre("a", "b"));
  EXPECT_EQ(launch(), "low");
  // All three have had their turn, so a new round starts at the top priority, and the record then
  // holds this round's picture alone.
  EXPECT_THAT(launch(), testing::AnyOf("a", "b"));
  EXPECT_THAT(SettingsStore::GetTitleImageIgnoreData(), testing::AnyOf(",a", ",b"));
  EXPECT_TRUE(TitleImageModel({{"", "logo", "", 1}}).GetOpenTitleImageSetName().isEmpty());
}

TEST(Versions, DecideTheUpdate) {
  using enum UpdateNeed;
  // Tried against an installed 1.2.0. Parts compare as numbers: 1.10.0 is above 1.2.0, and 1.03.0
  // is the skipped 1.3.0. A skip does not cover the later 1.4.0, nor a lowest version above the
  // installed one.
  const struct {
    QString lowest, latest, skipped;
    UpdateNeed need;
  } cases[] = {{"1.2.0", "1.2.0", "", None},          {"1.2.0", "1.10.0", "", Optional},
               {"1.0.0", "1.03.0", "1.3.0", None},    {"1.0.0", "1.4.0", "1.3.0", Optional},
               {"1.3.0", "1.3.0", "1.3.0", Required}, {"new", "", "", None}};
  for (const auto& [lowest, latest, skipped, need] : cases) {
    EXPECT_EQ(UpdateNeedOf({.under_app_ver = lowest, .app_ver = latest}, "1.2.0", skipped), need)
        << qPrintable(lowest + " to " + latest);
  }
}

TEST(Versions, DecideTheTerms) {
  const auto newer = [](const char* master, const char* accepted) {
    return HasNewerTerms({.master_term_of_service_version = master, .user_term_of_service_version = accepted});
  };
  EXPECT_TRUE(newer("1.10", "1.9"));
  EXPECT_TRUE(newer("1.0", ""));
  EXPECT_FALSE(newer("1.0", "1.0"));
  EXPECT_FALSE(newer("", ""));
}

TEST(AccountLogin, ReturnsOnlyFromOurOwnPages) {
  using enum ReturnPage;
  // A code keeps its own equals sign and loses the fragment. Scheme, host and whole path have to
  // match, so a longer host or page name gives nothing.
  const std::pair<QString, std::optional<LoginReturn>> cases[] = {
      {"https://api.test/web/accounts/quov_link?code=abc&state=x", {{Link, "abc"}}},
      {"https://api.test/web/accounts/quov_take_over?c=a=b#top", {{TakeOver, "a=b"}}},
      {"https://api.test/web/accounts/quov_cancel?why=back", {{Cancel, ""}}},
      {"https://api.test/web/accounts/quov_cancel", {}},
      {"https://api.test/web/accounts/quov_link?code=", {}},
      {"https://api.test/web/accounts/quov_link_old?code=abc", {}},
      {"https://api.test/forum/web/accounts/quov_link?code=abc", {}},
      {"https://api.test.evil.test/web/accounts/quov_link?code=abc", {}},
      {"http://api.test/web/accounts/quov_link?code=abc", {}}};
  for (const auto& [url, expected] : cases) {
    EXPECT_EQ(ReadLoginReturn(url, "https://api.test/web/"), expected) << qPrintable(url);
  }
}

}  // namespace
}  // namespace korvel::start
