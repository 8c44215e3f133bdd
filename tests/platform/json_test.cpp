#include "platform/net/json.h"

#include "support/fixtures.h"

namespace korvel {
namespace {

enum class Kind { Plain, Fancy };

struct Leaf {
  int id = -1;
  JSON_FIELDS(Leaf, id)
};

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

constexpr auto kEmptyTree = R"({"id":-1,"name":"","alive":false,"kind":0,"planted":0,"height":0,"note":null,)"
                            R"("top":{"id":-1},"leaves":[],"rings":[]})";

QString Reread(const QString& text) { return ToJsonText(FromJsonText<Tree>(text).value()); }

TEST(Json, WritesWhatItReadInTheOrderOfTheFields) {
  const QString text = R"({"id":1,"name":"\"木\":\n[","alive":true,"kind":12,"planted":9007199254740993,"height":1.5,)"
                       R"("note":"","top":{"id":2},"leaves":[{"id":3},{"id":4}],"rings":[5,-6]})";
  EXPECT_EQ(Reread(text), text);
}

TEST(Json, WhatIsMissingNullOrOfAnotherTypeKeepsItsDefault) {
  for (const char* text :
       {"{}", "[1]", R"({"id":null,"note":null,"top":null,"leaves":null,"other":1})",
        R"({"id":"1","name":2,"alive":1,"kind":"Fancy","height":true,"note":3,"top":[],"leaves":{},"rings":"1"})",
        R"({"id":2147483648,"kind":0.5,"planted":1e30,"height":1e300})"}) {
    EXPECT_EQ(Reread(text), kEmptyTree) << text;
  }
  EXPECT_EQ(ToJsonText(FromJsonText<Tree>(R"({"leaves":[null,7]})")->leaves), R"([{"id":-1},{"id":-1}])");
  for (const char* text : {"", "<html>", R"({"id":)"}) EXPECT_FALSE(FromJsonText<Tree>(text)) << text;
}

TEST(Json, OnlyACheckedReadingReportsMismatches) {
  const QJsonValue value = ParseJson(R"({"nmae":"a","extra":{},"top":null,"leaves":[{"id":1},{"id":"2"}]})").value();
  const Lifetime lifetime;
  QStringList reports;
  JsonMismatched().Subscribe(lifetime, [&](const QString& report) { reports.append(report); });

  FromJson<Tree>(value);
  EXPECT_THAT(reports, testing::IsEmpty());
  FromJson<Tree>(value, "/trees");
  EXPECT_THAT(reports,
              testing::ElementsAre("/trees.nmae is an unknown key", "/trees.leaves[1].id is not a 32-bit integer"));

  reports.clear();
  EXPECT_THAT(MismatchesOf<Tree>(value, "/trees"),
              testing::ElementsAre("/trees.nmae is an unknown key", "/trees.leaves[1].id is not a 32-bit integer"));
  EXPECT_THAT(reports, testing::IsEmpty());
}

}  // namespace
}  // namespace korvel
