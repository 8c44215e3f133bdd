/*
 * Checks number and date formatting, parsing, direction fencing, shortening, versions, the
 * insertion-ordered map and the text table against fixed expected results. Many tests are tables
 * of input and expected output run through a loop, with the input streamed into the failure
 * message where the rows look alike. GetText is where several parts meet: it takes a template from
 * the shared TextTable, fills its placeholders and fences arguments that need it. The test that
 * loads that shared table empties it again, while the table's own test works on a local instance.
 */
#include <QJSEngine>

#include "platform/text/format.h"
#include "platform/text/ordered_map.h"
#include "platform/text/text_table.h"
#include "platform/text/version.h"
#include "support/fixtures.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The sign does not count towards the width, so -7 under D2 gives -07. An inserted argument is not
// scanned again, which is why the text "{0}" survives, and a placeholder without an argument stays
// as written.
TEST(Format, FillsPlaceholdersInTheirStyles) {
  const std::pair<QString, QString> cases[] = {
      {Format("{0}/{1:00}/{2:D2}", 1990, 4, -7), "1990/04/-07"},
      {Format("{0:N0} {1:#,0} {2:N0} {3:N0}", 1234567, -123456, 0, 1999.6), "1,234,567 -123,456 0 2,000"},
      {Format("{0} {1} {2:F1} {3:0.00}", 1.1F * 3000, 1e9F, 2.26, 3), "3300 1000000000 2.3 3.00"},
      {Format("{1}{0}{1}", true, "{0}"), "{0}True{0}"},
      {Format("{{{0}}} {1} {x} {", 5), "{5} {1} {x} {"},
      {Format("{0:H:mm}開場", DateTime(2025, 6, 2, 9, 5)), "9:05開場"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Format, ReadsAndRoundsNumbers) {
  EXPECT_EQ(ParseInt(" +12\n"), 12);
  EXPECT_EQ(ParseInt("-2147483648"), INT_MIN);
  // 2147483648 is one above INT_MAX, and the last entry is a full-width digit, so only ASCII
  // digits count.
  for (const char* text : {"", "2147483648", "1,000", "1.0", "0x1", "1 2", "１"}) EXPECT_FALSE(ParseInt(text)) << text;
  EXPECT_EQ(ParseDouble(" 1.1 "), 1.1);
  for (const char* text : {"", "1,1", "nan", "inf"}) EXPECT_FALSE(ParseDouble(text)) << text;
  // Halves go to the even neighbour: 13.5 and 14.5 both give 14. Values beyond int are clamped and
  // NaN becomes 0.
  const std::pair<double, int> rounded[] = {{13.5, 14}, {14.5, 14}, {-2.5, -2}, {2.51, 3}, {1e99, INT_MAX}, {NAN, 0}};
  for (const auto& [value, expected] : rounded) EXPECT_EQ(RoundToInt(value), expected) << value;
}

TEST(Format, CutsTextOnlyBetweenWholePieces) {
  EXPECT_THAT(Graphemes("か\u3099😀a"), ElementsAre("か\u3099", "😀", "a"));
  // The limit counts UTF-16 units. The emoji takes units two and three, so a cut at 2 would split
  // its surrogate pair, and it is dropped whole.
  EXPECT_EQ(Truncated("a😀b", 2), "a");
  // "\r\n" is one break and a lone "\r" another, hence the empty second line; the final "\n"
  // leaves an empty last one.
  EXPECT_THAT(SplitLines("a\r\n\rb\n"), ElementsAre("a", "", "b", ""));
}

TEST(Format, EscapedTextStaysText) {
  EXPECT_EQ(EscapeMarkup("<u>"), "<\u200Bu\u200B>");
  // Escaping twice must add nothing, so text that passes through two layers does not collect more
  // zero-width spaces.
  for (const char* text : {"<u>a</u>", "<>", "<<>>"}) EXPECT_EQ(EscapeMarkup(EscapeMarkup(text)), EscapeMarkup(text));

  const QString hostile = "\"');\\\n\u2028</script>😀";
  // Evaluating the literal in a real engine checks its meaning, so the spelling of the escapes may
  // change freely.
  EXPECT_EQ(QJSEngine().evaluate(JavaScriptString(hostile)).toString(), hostile);
  // Without any "<", the literal cannot close a script element that it is embedded in.
  EXPECT_FALSE(JavaScriptString(hostile).contains(u'<'));
}

TEST(Format, FencesOnlyTextsThatCouldTurnTheirNeighbours) {
  const std::pair<QString, QString> cases[] = {
      {"アオイ 7 <b>!</b>", "アオイ 7 <b>!</b>"},
      {"", ""},
      {"שלום 7", "\u2068שלום 7\u2069"},
      {"\u0661\u0662", "\u2068\u0661\u0662\u2069"},
      {"\u202Eアオイ", "\u2068\u202Eアオイ\u2069"},
      // Its own open isolates are closed, and a closing mark of its own cannot end the fence.
      {"\u2067ab", "\u2068\u2067ab\u2069\u2069"},
      {"a\u2069\u202Eb", "\u2068a\u202Eb\u2069"},
      {"\u2066a\u2069\u2069b", "\u2068\u2066a\u2069b\u2069"},
      {"𞤀", "\u2068𞤀\u2069"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Isolated(text), expected) << qUtf8Printable(text);

  TextTable::Get().Load({{"Recommend", "{0}さんへ {1}件"}});
  EXPECT_EQ(GetText("Recommend", QString("שלום"), 3), "\u2068שלום\u2069さんへ 3件");
  EXPECT_EQ(GetText("Recommend", QString("<color=#FF0000FF>アオイ</color>"), 3),
            "<color=#FF0000FF>アオイ</color>さんへ 3件");
  // The table is shared by the whole process, so the entry must not outlast this test.
  TextTable::Get().Load({});

  // Embeddings and overrides go, and isolates stay only in pairs. A closing mark pairs with the
  // nearest open one, so in the third row U+2067 is the one left over.
  const std::pair<QString, QString> shown[] = {
      {"\u202Aa\u202Bb\u202Cc\u202Dd\u202Ee", "abcde"},
      {"\u2068a\u2069b", "\u2068a\u2069b"},
      {"\u2067a\u2068b\u2069", "a\u2068b\u2069"},
      {"a\u2069\u2066b", "ab"},
      {"שלום", "שלום"},
  };
  for (const auto& [text, expected] : shown)
    EXPECT_EQ(WithoutStrayDirectionControls(text), expected) << qUtf8Printable(text);
}

// Elided counts graphemes and includes the ellipsis in the limit: four characters at limit 3
// become two and "…".
TEST(Format, ShortensWhatIsShownOfALongText) {
  EXPECT_EQ(Elided("あいう", 3), "あいう");
  EXPECT_EQ(Elided("あいうえ", 3), "あい…");
  EXPECT_EQ(Elided("😀😀😀😀", 3), "😀😀…");
  EXPECT_EQ(Elided("か\u3099か\u3099か\u3099", 3), "か\u3099か\u3099か\u3099");
  EXPECT_EQ(Elided(QString(2'000'000, u'a'), 3), "aa…");

  const QString path = QString(2'000'000, u'a');
  const QString host = QString(63, u'h') + '.' + QString(63, u'h') + ".example";
  // The limit is 120 units with the ellipsis: 24 for the address up to "/long/", 95 letters and
  // "…". User information is dropped first, and a host of valid labels is shown whole even when it
  // alone exceeds the limit.
  const std::pair<QString, QString> cases[] = {
      {"https://example.com/a?b#c", "https://example.com/a?b#c"},
      {"http://127.0.0.1:9/long/" + path + "?q=1", "http://127.0.0.1:9/long/" + QString(95, u'a') + "…"},
      {"https://user:" + path + "@example.com/x", "https://example.com/x"},
      {"https://" + host + "/" + path, "https://" + host + "…"},
      {"https://example.com?" + path, "https://example.com?" + QString(99, u'a') + "…"},
      {"https://" + path, "https://" + QString(111, u'a') + "…"},
      {"コルヴェル" + path, "コルヴェル" + QString(114, u'a') + "…"},
  };
  // Only the start of the address is printed, since some inputs run to two million characters.
  for (const auto& [url, expected] : cases) EXPECT_EQ(ShownAddress(url), expected) << qUtf8Printable(url.left(40));
}

TEST(DateTime, ReadsTheUsualFormsLeniently) {
  // Times without an offset are taken as Japan time, others are converted: 20:35 at -03:30 is
  // 00:05 UTC the next day, thus 09:05.
  for (const char* text : {"2025/06/02 09:05", " 2025/6/2 9:05:00 ", "2025-06-02T09:05:00", "2025年6月2日 9:05",
                           "2025-06-02T09:05:00.0000+09:00", "2025-06-02T00:05:00Z", "2025-06-01T20:35:00-0330"}) {
    EXPECT_EQ(DateTime::Parse(text), DateTime(2025, 6, 2, 9, 5)) << text;
  }
  EXPECT_EQ(DateTime::Parse("2024.02.29"), DateTime(2024, 2, 29));
  for (const char* text : {"", "soon", "2025/02/29", "0000/01/01", "2025/06/02 24:00", "2025/06/02 x"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(DateTime, ReadsExactlyWhatItWrites) {
  const DateTime moment(2024, 3, 5, 9, 7, 3);
  const std::pair<QString, QString> cases[] = {{"yyyy/MM/dd HH:mm:ss", "2024/03/05 09:07:03"},
                                               {"yyyy-MM-ddTHH:mm:ss+09:00", "2024-03-05T09:07:03+09:00"},
                                               {"yyyy-MM-ddTHH:mm:sszzz", "2024-03-05T09:07:03+09:00"},
                                               {"yyyy年M月d日(ddd) H:mm ss's'", "2024年3月5日(火) 9:07 03s"}};
  // Each pattern is used both ways, so writing and exact reading cannot drift apart.
  for (const auto& [pattern, text] : cases) {
    EXPECT_EQ(moment.ToString(pattern), text);
    EXPECT_EQ(DateTime::ParseExact(text, pattern), moment);
  }
  for (const char* text : {"2024/1/5", "2024/01/05 ", "2024/01/05\n", "2024-01-05", "2024/13/05"}) {
    EXPECT_FALSE(DateTime::ParseExact(text, DateTime::kDatePattern)) << text;
  }
  EXPECT_EQ(DateTime().ToString("yyyy年M月d日"), "0001年1月1日");
}

TEST(DateTime, CountsInJapanTimeAndStaysInRange) {
  EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1, 9));
  EXPECT_EQ(DateTime(2025, 6, 2, 12).ToUnixSeconds(), 1748833200);
  // February 2024 has no 31st, so the day is clamped to the 29th.
  EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
  EXPECT_EQ((DateTime(2025, 3, 10) - DateTime(2025, 3, 8, 12)).TotalDays(), 1.5);
  // Results outside the range stop at its ends, here at the default value, year 1.
  EXPECT_EQ(DateTime().AddMinutes(-5), DateTime());
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX).ToString(), "9999/12/31 23:59:59");
}

TEST(Version, ComparesPartByPart) {
  // A part that is absent sorts below a part that is zero.
  EXPECT_LT(Version::Parse("1.4").value(), Version::Parse("1.4.0").value());
  EXPECT_LT(Version::Parse("1.9.9").value(), Version::Parse("1.10").value());
  // Two to four numeric parts are required.
  for (const char* text : {"", "1", "1.4b", "1..4", "1.-4", "1.2.3.4.5"}) EXPECT_FALSE(Version::Parse(text)) << text;
}

TEST(OrderedMap, KeepsTheOrderOfInsertionThroughRemovals) {
  // The first value for a duplicate key wins, so 9 keeps "a".
  OrderedMap<int, QString> map = {{9, "a"}, {1, "b"}, {9, "again"}, {5, "c"}};
  EXPECT_TRUE(map.Remove(1));
  // Key 5 moved up a place with the removal and must still be found there; key 1, added again,
  // goes to the end.
  map[5] += "!";
  map[1] = "d";
  EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(Pair(9, "a"), Pair(5, "c!"), Pair(1, "d")));
}

// Before the table is asked for, a key is no mistake; once it is loaded, a key that it lacks is; and once it could not
// be had, every key is, until a load.
TEST(TextTable, WarnsOfAMissingKeyOnceLoadedAndOfEveryKeyWhileTheTableIsMissing) {
  const LogCapture log;
  TextTable table;
  EXPECT_EQ(table.Text("Likes"), "Likes");
  EXPECT_EQ(log.messages.size(), 0);
  table.NoteMissing();
  table.Load({});
  EXPECT_EQ(table.Text("Likes"), "Likes");
  EXPECT_EQ(log.messages.size(), 1);
  table.Load({{"Likes", "いいね"}});
  EXPECT_EQ(table.Text("Likes"), "いいね");
  // Unlike Text, Find reports a miss through its result alone, so the count stays at 1.
  EXPECT_FALSE(table.Find("Absent"));
  EXPECT_EQ(log.messages.size(), 1);
  EXPECT_EQ(table.Text("Absent"), "Absent");
  EXPECT_EQ(log.messages.size(), 2);
}

}  // namespace
}  // namespace korvel
