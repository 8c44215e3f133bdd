/*
 * Checks that page payloads lose their prefix and split into numbers or answers, with malformed
 * input giving an empty result.
 */
#include "articles/reader/page_payloads.h"

#include <gtest/gtest.h>

namespace korvel::articles {
namespace {

TEST(PagePayloads, LoseOnlyTheirLeadingPrefixes) {
  EXPECT_EQ(PayloadOf("like@like@1,2,3", "like@"), "1,2,3");
  EXPECT_EQ(PayloadOf("outside@https://a.example/?m=outside@b", "outside@"), "https://a.example/?m=outside@b");
  EXPECT_EQ(PayloadOf("dislike@1,2,3", "like@"), std::nullopt);
}

TEST(PagePayloads, GiveNumbersOnlyWhenAllAreThere) {
  EXPECT_EQ(NumbersOf("12, 3,-7,x", 3), (std::vector{12, 3, -7}));
  // One missing, fractional or too large number voids the whole list; the last value exceeds a
  // 32-bit int.
  for (const char* payload : {"", "12,3", "12,,7", "12,3,7.5", "12,3,99999999999"}) {
    EXPECT_TRUE(NumbersOf(payload, 3).empty()) << payload;
  }
}

TEST(PagePayloads, PartAnswersAtTabsOrElseAtTheirEscape) {
  EXPECT_EQ(AnswersOf("a%09%09b"), (QStringList{"a", "", "b"}));
  // Once a real tab is present, %09 remains ordinary text.
  EXPECT_EQ(AnswersOf("100%09\tb"), (QStringList{"100%09", "b"}));
  EXPECT_EQ(AnswersOf(""), QStringList{""});
}

}  // namespace
}  // namespace korvel::articles
