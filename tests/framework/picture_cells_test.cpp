#include "framework/shared/picture_cells.h"

#include <QProcess>

#include "drive/harness/child_process.h"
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
};

const Sight kSights[] = {
    {"UserCommentsView", "rank", "UserCommentsView", "UserCommentsView.rankImage"},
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
    {"AllSouvenirDialogView", "souvenir had", "AllSouvenirDialogView", "SouvenirBlockView[1].SouvenirFrame"},
    {"AllSouvenirDialogView", "souvenir never had", "AllSouvenirDialogView", "SouvenirBlockView[2]",
     "SouvenirBlockView[2].\"?\""},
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
};

QString StepsFor(const PictureCell& row, const Sight& sight) {
  QStringList steps{"home", "server fail /cdn/pictures/* http:404 always", QString("open ") + sight.open};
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

TEST(PictureCellsTest, EachCellShowsWhatItsRowSays) {
  for (const PictureCell& row : kPictureCells) {
    const QString name = QString::fromUtf8(row.view.data(), row.view.size()) + ": " +
                         QString::fromUtf8(row.cell.data(), row.cell.size());
    const auto sight = std::ranges::find_if(
        kSights, [&](const Sight& candidate) { return candidate.view == row.view && candidate.cell == row.cell; });
    ASSERT_NE(sight, std::end(kSights)) << name.toStdString() << " is not looked at";
    ASSERT_EQ(sight->look == nullptr, row.shows == WithoutPicture::StandIn) << name.toStdString();
    EXPECT_EQ(Drive(StepsFor(row, *sight)), QString()) << name.toStdString();
  }
}

}  // namespace
}  // namespace korvel::framework
