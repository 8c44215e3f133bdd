#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <set>

#include "drive/harness/child_process.h"
#include "framework/shared/picture_cells_table.h"
#include "support/fixtures.h"

namespace korvel::framework {
namespace {

// Where each cell of the table is seen without its picture. Every picture from the server fails, so that a stand-in
// shows wherever one has been put; the row's decision says whether the cell must show one, or its own empty look
// (`look`) and none.
struct Sight {
  std::string_view view;
  std::string_view cell;
  const char* open;
  const char* target;
  const char* look = nullptr;
  const char* more = "";
  const char* setUp = "";
};

const Sight kSights[] = {
    {"UserCommentsView", "rank", "UserCommentsView", "UserCommentsView.rankImage", nullptr,
     "is UserCommentsView.rankImage.StandIn icon military_tech"},
    {"UserCommentsView", "newest badge", "UserCommentsView", "UserCommentsView.badgeGrid.BadgeDisc[3]"},
    {"UserCommentsView", "row room past the newest badges", "UserCommentsView", "UserCommentsView.badgeGrid.EmptyCell",
     "UserCommentsView.badgeGrid.EmptyCell[2]",
     "count UserCommentsView.badgeGrid.BadgeDisc 3\ncount UserCommentsView.badgeGrid.StandIn 3"},
    {"UserCommentsView", "equipped badge when none is worn", "UserCommentsView", "UserCommentsView.equippedBadgeImage",
     "UserCommentsView.achievementButton.\"なし\"", "gone UserCommentsView.equippedBadgeImage"},
    {"MyPageBadgeListChildView", "achieved badge", "MyPageBadgeSelectDialogView", "MyPageBadgeSelectListItem[2]"},
    {"MyPageBadgeListChildView", "badge not achieved", "MyPageBadgeSelectDialogView", "MyPageBadgeSelectListItem[5]",
     "MyPageBadgeSelectListItem[5].Icon", "gone MyPageBadgeSelectListItem[5].badgeIcon"},
    {"MyPageBadgeListChildView", "choice to wear none", "MyPageBadgeSelectDialogView", "MyPageBadgeSelectListItem[1]",
     "MyPageBadgeSelectListItem[1].\"なし\""},
    {"SouvenirBlockView", "souvenir had", "AllSouvenirDialogView", "SouvenirBlockView[1].SouvenirFrame"},
    {"SouvenirBlockView", "souvenir never had", "AllSouvenirDialogView", "SouvenirBlockView[2]",
     "SouvenirBlockView[2].\"?\""},
    {"SouvenirExpoGroupBlock", "souvenir had", "SouvenirExpoGroupBlock", "SouvenirExpoGroupBlock[2]"},
    {"SouvenirExpoGroupBlock", "souvenir never had", "SouvenirExpoGroupBlock", "SouvenirExpoGroupBlock[1]",
     "SouvenirExpoGroupBlock[1].\"?\""},
    {"MissionRewardReceivedDialogView", "the one badge received", "MissionRewardReceivedDialogView",
     "MissionRewardReceivedDialogView.rewardBadgeIconImage"},
    {"MissionRewardReceivedDialogView", "several badges received", "MissionRewardReceivedDialogView/badges",
     "MissionRewardReceivedDialogView", "MissionRewardReceivedDialogView.rewardBadge",
     "gone MissionRewardReceivedDialogView.rewardBadgeIconImage"},
    {"MyPageRankHistoryView", "rank of a period", "MyPageRankHistoryView", "MyPagePassBookRankLogView[1].rankImage"},
    // The message stands at the picture's middle; the first card has none.
    {"ToolCheckinPreviewView", "campaign picture", "ToolView", "ToolCheckinPreviewView[2].rawImageEventPicture",
     nullptr,
     "is ToolCheckinPreviewView[2].rawImageEventPicture markAside true\n"
     "is ToolCheckinPreviewView[1].rawImageEventPicture markAside false"},
    // Each used ticket carries its stamp at the picture's middle.
    {"EventsTopUserTicketItemView", "ticket picture", "EventsUsedTicketDialogView",
     "EventsTopUserTicketItemView[1].ticketImage", nullptr,
     "is EventsTopUserTicketItemView[1].ticketImage markAside true"},
    // A rank stands in with the rank's icon, a badge with the badge's.
    {"FriendListItem", "user's rank when no badge is worn", "FriendListDialogView/followers", "FriendListItem[2]",
     nullptr, "is FriendListItem[2].StandIn icon military_tech\nis FriendListItem[1].StandIn icon verified_user"},
    {"ArticleCommentParentView", "author's rank when no badge is worn", "ArticleCommentsListDialogView",
     "ArticleCommentParentView[1]", nullptr, "is ArticleCommentParentView[1].StandIn icon military_tech"},
    {"ArticleCommentReplyView", "author's rank when no badge is worn", "CommentsWithChildDialogView",
     "ArticleCommentReplyView[3]", nullptr,
     "is ArticleCommentReplyView[3].StandIn icon military_tech\nis ArticleCommentReplyView[1].StandIn icon "
     "verified_user"},
    {"UserOwnCommentView", "author's rank when no badge is worn", "UserCommentsView", "UserOwnCommentView[2]", nullptr,
     "is UserOwnCommentView[2].StandIn icon military_tech\nis UserOwnCommentView[1].StandIn icon verified_user"},
    // Two titles are recommended; the other two of the four cells stay empty and cannot be tapped.
    {"BookTabPageLoader", "recommended cell past the recommended titles", "QZ_TabController", "QZ_TitleView[3]",
     "QZ_TitleView[3].EmptyCell",
     "gone QZ_TitleView[4].StandIn\nsee QZ_TitleView[2].image\nis QZ_TitleView[2] holdsTitle true",
     "server set book_picks 2"},
};

QString StepsFor(const PictureCell& row, const Sight& sight) {
  QStringList steps{"home", "server fail /cdn/pictures/* http:404 always", sight.setUp, QString("open ") + sight.open};
  if (row.shows == WithoutPicture::StandIn) {
    steps << QString("see %1.StandIn").arg(sight.target);
  } else {
    steps << QString("see ") + sight.look << QString("gone %1.StandIn").arg(sight.target);
  }
  return (steps << sight.more).join('\n') + '\n';
}

// The driver's first line of complaint, or nothing when every step held.
QString Drive(const QString& steps) {
  QProcess driver;
  driver.start(drive::ProgramFolder() + "/korvel-drive", {});
  driver.write(steps.toUtf8());
  driver.closeWriteChannel();
  driver.waitForFinished(200'000);
  return driver.exitCode() == 0 ? QString() : QString(driver.readAllStandardError()).section('\n', 0, 0);
}

QString NameOf(std::string_view view, std::string_view cell) {
  return QString::fromUtf8(view.data(), view.size()) + ": " + QString::fromUtf8(cell.data(), cell.size());
}

const PictureCell* RowOf(const Sight& sight) {
  const auto row = std::ranges::find_if(kPictureCells, [&](const PictureCell& candidate) {
    return candidate.view == sight.view && candidate.cell == sight.cell;
  });
  return row == std::end(kPictureCells) ? nullptr : &*row;
}

// Every cell that is empty on purpose is looked at, so that its own look is held, and so are the cells whose stand-in
// has something to show: that it keeps clear of what stands at the picture's middle, or which icon it takes.
// Rows that are held through another's sight. The limited-time list, which no flow opens, lays out its spots in another
// order in each run; its rows wear the face of the expo group's rows (`SouvenirRowFace`), which are looked at.
const std::string_view kSeenElsewhere[] = {"SouvenirLimitedTimeBlock"};

TEST(PictureCellsTest, EachCellShowsWhatItsRowSays) {
  for (const PictureCell& row : kPictureCells) {
    if (row.shows != WithoutPicture::EmptyLook ||
        std::ranges::find(kSeenElsewhere, row.view) != std::end(kSeenElsewhere))
      continue;
    EXPECT_TRUE(std::ranges::any_of(kSights, [&](const Sight& sight) { return RowOf(sight) == &row; }))
        << NameOf(row.view, row.cell).toStdString() << " is not looked at";
  }
  for (const Sight& sight : kSights) {
    const QString name = NameOf(sight.view, sight.cell);
    const PictureCell* row = RowOf(sight);
    ASSERT_NE(row, nullptr) << name.toStdString() << " has no row";
    ASSERT_EQ(sight.look == nullptr, row->shows == WithoutPicture::StandIn) << name.toStdString();
    EXPECT_EQ(Drive(StepsFor(*row, sight)), QString()) << name.toStdString();
  }
}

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
