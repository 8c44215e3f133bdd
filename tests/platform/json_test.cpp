/*
 * Checks how JSON text becomes structs and goes back to text, using small types whose field macros
 * name what is read and written. Most checks are round trips: text is parsed into a type, written
 * out again and compared, so a fault in either direction shows. The rest look at the mismatch
 * reports, which are gathered by a subscriber or returned as a list.
 */
#include "platform/net/json.h"

#include "support/fixtures.h"

namespace korvel {
namespace {

// Travels as its number: 12 survives a round trip though no enumerator has it, while the string
// "Fancy" is refused and leaves the default.
enum class Kind { Plain, Fancy };

struct Leaf {
  int id = -1;
  JSON_FIELDS(Leaf, id)
};

// The inherited id is written first, then the fields in the order the macro lists them, which the
// exact text comparisons depend on.
struct Tree : Leaf {
  QString name;
  bool alive = false;
  Kind kind = Kind::Plain;
  qint64 planted = 0;
  float height = 0;
  std::optional<QString> note;
  std::shared_ptr<Leaf> top;
  std::vector<std::shared_ptr<Leaf>> leaves;
  std::vector<int> rings;
  JSON_FIELDS_AFTER(Leaf, Tree, name, alive, kind, planted, height, note, top, leaves, rings)
};

// An unset note is written as null, but an unset top as an object with the defaults of its type.
constexpr auto kEmptyTree = R"({"id":-1,"name":"","alive":false,"kind":0,"planted":0,"height":0,"note":null,)"
                            R"("top":{"id":-1},"leaves":[],"rings":[]})";

QString Reread(const QString& text) { return ToJsonText(FromJsonText<Tree>(text).value()); }

TEST(Json, WritesWhatItReadInTheOrderOfTheFields) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so planted must not pass through
  // one. 1.5 is exact in a float and comes back unchanged.
  const QString text = R"({"id":1,"name":"\"木\":\n[","alive":true,"kind":12,"planted":9007199254740993,"height":1.5,)"
                       R"("note":"","top":{"id":2},"leaves":[{"id":3},{"id":4}],"rings":[5,-6]})";
  EXPECT_EQ(Reread(text), text);
}

TEST(Json, WhatIsMissingNullOrOfAnotherTypeKeepsItsDefault) {
  // The last text has numbers that do not fit: 2147483648 is one above the largest int, 0.5 is not
  // whole, and 1e30 and 1e300 exceed qint64 and float.
  for (const char* text :
       {"{}", "[1]", R"({"id":null,"note":null,"top":null,"leaves":null,"other":1})",
        R"({"id":"1","name":2,"alive":1,"kind":"Fancy","height":true,"note":3,"top":[],"leaves":{},"rings":"1"})",
        R"({"id":2147483648,"kind":0.5,"planted":1e30,"height":1e300})"}) {
    EXPECT_EQ(Reread(text), kEmptyTree) << text;
  }
  // An entry of another type is there, so it keeps its place with the defaults; a null one is not.
  EXPECT_EQ(ToJsonText(FromJsonText<Tree>(R"({"leaves":[null,7]})")->leaves), R"([{"id":-1}])");
  // Text that does not parse gives no value at all, unlike "[1]" above, which parses and gives a
  // tree of defaults.
  for (const char* text : {"", "<html>", R"({"id":)"}) EXPECT_FALSE(FromJsonText<Tree>(text)) << text;
}

struct Box {
  std::vector<Leaf> leaves;
  JSON_FIELDS(Box, leaves)
};

// One list of each kind of entry.
struct Shelf {
  std::vector<Leaf> leaves;
  std::vector<std::shared_ptr<Leaf>> shared;
  std::vector<int> numbers;
  std::vector<QString> words;
  std::vector<std::vector<int>> rows;
  std::vector<Box> boxes;
  PlacedList<Leaf> placed;
  PlacedList<std::shared_ptr<Leaf>> placedShared;
  PlacedList<QString> placedWords;
  JSON_FIELDS(Shelf, leaves, shared, numbers, words, rows, boxes, placed, placedShared, placedWords)
};

TEST(Json, AListLeavesOutItsMissingEntriesUnlessItKeepsTheirPlaces) {
  const struct {
    const char* key;
    const char* read;
    const char* kept;
  } kCases[] = {
      {"leaves", R"([null,{"id":1},null,{"id":2},null])", R"([{"id":1},{"id":2}])"},
      {"leaves", "[null,null]", "[]"},
      {"shared", R"([null,{"id":1},null])", R"([{"id":1}])"},
      {"numbers", "[null,1,null,2]", "[1,2]"},
      {"words", R"([null,"a",""])", R"(["a",""])"},
      {"rows", "[null,[null,1],[]]", "[[1],[]]"},
      {"boxes", R"([{"leaves":[null,{"id":3}]},null,{"leaves":[null]}])", R"([{"leaves":[{"id":3}]},{"leaves":[]}])"},
      {"placed", R"([null,{"id":1},null])", R"([null,{"id":1},null])"},
      {"placedShared", R"([null,{"id":1},null])", R"([null,{"id":1},null])"},
      {"placedWords", R"([null,"a",null])", R"([null,"a",null])"},
  };
  for (const auto& [key, read, kept] : kCases) {
    const QJsonValue value = ParseJson(QString(R"({"%1":%2})").arg(key, read).toUtf8()).value();
    // A null entry is no mismatch, whether the list drops it or keeps its place.
    EXPECT_THAT(MismatchesOf<Shelf>(value, "/shelf"), testing::IsEmpty()) << key << " " << read;
    // Only the list under test is compared, as parsed values, since the shelf writes its other
    // lists too.
    const QJsonValue written = ParseJson(ToJsonText(FromJson<Shelf>(value)).toUtf8()).value()[QLatin1String(key)];
    EXPECT_EQ(written, ParseJson(kept).value()) << key << " " << read;
  }
}

TEST(Json, OnlyACheckedReadingReportsMismatches) {
  // Only nmae and the second id are reported: the unknown extra holds an empty object, and a null
  // top counts as missing.
  const QJsonValue value = ParseJson(R"({"nmae":"a","extra":{},"top":null,"leaves":[{"id":1},{"id":"2"}]})").value();
  const Lifetime lifetime;
  QStringList reports;
  JsonMismatched().Subscribe(lifetime, [&](const QString& report) { reports.append(report); });

  FromJson<Tree>(value);
  EXPECT_THAT(reports, testing::IsEmpty());
  FromJson<Tree>(value, "/trees");
  EXPECT_THAT(reports,
              testing::ElementsAre("/trees.nmae is an unknown key", "/trees.leaves[1].id is not a 32-bit integer"));

  // Emptied so that the last check can show that MismatchesOf returns its findings without
  // notifying subscribers.
  reports.clear();
  EXPECT_THAT(MismatchesOf<Tree>(value, "/trees"),
              testing::ElementsAre("/trees.nmae is an unknown key", "/trees.leaves[1].id is not a 32-bit integer"));
  EXPECT_THAT(reports, testing::IsEmpty());
}

}  // namespace
}  // namespace korvel
