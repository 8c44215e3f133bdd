#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <cctype>
#include <map>
#include <set>

#include "framework/picture_cell_sights.h"
#include "framework/shared/picture_cells_table.h"
#include "support/driver_run.h"
#include "support/fixtures.h"

namespace korvel::framework {
namespace {

QString StepsFor(const PictureCell& row, const Sight& sight) {
  QStringList steps{QString("server fail /cdn/pictures/* %1 always").arg(sight.pictures), "home", sight.setUp,
                    QString("open ") + sight.open, sight.reach};
  const QString standIn = QString("%1.StandIn").arg(sight.target);
  const QString shown = row.shows == WithoutPicture::StandIn ? standIn : QString(sight.look);
  if (sight.scrolls) steps << "reveal " + shown;
  steps << "see " + shown;
  if (row.shows == WithoutPicture::EmptyLook) steps << "gone " + standIn;
  return (steps << sight.more).join('\n') + '\n';
}

// The driver's first line of complaint, or nothing when every step held.
QString Drive(const QString& steps) {
  const DriverRun run = RunDriver({}, steps);
  return run.status == 0 ? QString() : run.errors.section('\n', 0, 0);
}

std::string NameOf(std::string_view view, std::string_view cell) {
  return std::string(view) + ": " + std::string(cell);
}

const PictureCell* RowOf(const Sight& sight) {
  const auto row = std::ranges::find_if(kPictureCells, [&](const PictureCell& candidate) {
    return candidate.view == sight.view && candidate.cell == sight.cell;
  });
  return row == std::end(kPictureCells) ? nullptr : &*row;
}

// The table and the sights name the same cells, each once, and a sight looks for the stand-in exactly where its row
// decides on one: a row missing, added, named otherwise or decided otherwise fails here, cell by cell.
TEST(PictureCellsTest, EachRowHasItsSight) {
  using Cell = std::pair<std::string_view, std::string_view>;
  std::map<Cell, int> rows;
  for (const PictureCell& row : kPictureCells) ++rows[{row.view, row.cell}];
  std::map<Cell, int> sights;
  for (const Sight& sight : kSights) ++sights[{sight.view, sight.cell}];
  for (const auto& [cell, count] : rows) {
    EXPECT_EQ(count, 1) << NameOf(cell.first, cell.second) << " has more than one row";
    EXPECT_TRUE(sights.contains(cell)) << NameOf(cell.first, cell.second) << " is not looked at";
  }
  for (const auto& [cell, count] : sights) {
    EXPECT_EQ(count, 1) << NameOf(cell.first, cell.second) << " is looked at more than once";
    EXPECT_TRUE(rows.contains(cell)) << NameOf(cell.first, cell.second) << " has no row";
  }
  for (const Sight& sight : kSights) {
    if (const PictureCell* row = RowOf(sight)) {
      EXPECT_EQ(sight.look == nullptr, row->shows == WithoutPicture::StandIn)
          << NameOf(sight.view, sight.cell) << ": its row says otherwise";
    }
  }
}

// Each cell in a run of the app of its own, so that every part keeps well within a test's time.
class EachCellTest : public testing::TestWithParam<size_t> {};

TEST_P(EachCellTest, ShowsWhatItsRowSays) {
  const Sight& sight = kSights[GetParam()];
  const PictureCell* row = RowOf(sight);
  ASSERT_NE(row, nullptr) << NameOf(sight.view, sight.cell) << " has no row";
  EXPECT_EQ(Drive(StepsFor(*row, sight)), QString()) << NameOf(sight.view, sight.cell);
}

// A test's name from its view and cell: "ArchiveDetailView_MovieCardsStill".
std::string CellTestName(const testing::TestParamInfo<size_t>& info) {
  const Sight& sight = kSights[info.param];
  std::string name = std::string(sight.view) + '_';
  bool capital = true;
  for (const char letter : sight.cell) {
    if (std::isalnum(static_cast<unsigned char>(letter))) {
      name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
      capital = false;
    } else if (letter == ' ') {
      capital = true;
    }
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(PictureCellsTest, EachCellTest, testing::Range<size_t>(0, std::size(kSights)), CellTestName);

// The QML types of the app, by name, with their sources without comments.
std::map<QString, QString> QmlSources() {
  std::map<QString, QString> sources;
  const QRegularExpression comment(R"(//[^\n]*)");
  for (QDirIterator each(SourceFile("src"), {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); each.hasNext();) {
    QFile file(each.next());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    sources[each.fileInfo().completeBaseName()] = QString::fromUtf8(file.readAll()).remove(comment);
  }
  return sources;
}

bool Places(const QString& source, const QString& type) {
  return source.contains(QRegularExpression("\\b" + type + "\\s*\\{"));
}

// The views whose templates put the stand-in, by the view's class: a template puts it itself, or through a shared
// piece that puts it, however deep. A template that holds another view's template leaves that to the other's row.
std::set<QString> ViewsThatPlaceTheStandIn(const std::map<QString, QString>& sources) {
  const auto isTemplate = [](const QString& type) { return type.endsWith("Template"); };
  std::set<QString> carriers{"StandIn"};
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [type, source] : sources) {
      if (isTemplate(type) || carriers.contains(type)) continue;
      if (std::ranges::any_of(carriers, [&](const QString& carrier) { return Places(source, carrier); })) {
        carriers.insert(type);
        grew = true;
      }
    }
  }
  std::set<QString> views;
  for (const auto& [type, source] : sources) {
    if (isTemplate(type) &&
        std::ranges::any_of(carriers, [&](const QString& carrier) { return Places(source, carrier); })) {
      views.insert(type.chopped(QStringLiteral("Template").size()));
    }
  }
  return views;
}

TEST(PictureCellsTest, TheTableNamesEveryViewThatPlacesTheStandIn) {
  const std::set<QString> placing = ViewsThatPlaceTheStandIn(QmlSources());
  ASSERT_GT(placing.size(), 50u) << "the templates were not found under " << SourceFile("src").toStdString();
  std::set<QString> named;
  for (const PictureCell& row : kPictureCells) named.insert(QString::fromUtf8(row.view.data(), row.view.size()));
  QStringList missing;
  QStringList stale;
  std::ranges::set_difference(placing, named, std::back_inserter(missing));
  std::ranges::set_difference(named, placing, std::back_inserter(stale));
  EXPECT_EQ(missing.join(", "), QString()) << "these views put the stand-in and have no row";
  EXPECT_EQ(stale.join(", "), QString()) << "these rows name views that no longer put the stand-in";
}

}  // namespace
}  // namespace korvel::framework
