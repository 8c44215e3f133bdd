#pragma once

#include <string_view>

// Which cells of the app show a picture, and what each shows without one. The stand-in (`StandIn`) is for a picture
// that is expected and missing or still coming; a cell that is empty on purpose has an empty look of its own
// (`EmptyCell`, a lock, a word) and never takes the stand-in, or it would look earned. A new cell that can be without
// its picture takes a row here.
namespace korvel::framework {

enum class WithoutPicture {
  StandIn,    // a picture is expected: the stand-in until it comes, or for good when it cannot be had
  EmptyLook,  // empty by design: the cell's own look
};

struct PictureCell {
  std::string_view view;
  std::string_view cell;
  WithoutPicture shows;
};

inline constexpr PictureCell kPictureCells[] = {
    {"UserCommentsView", "rank", WithoutPicture::StandIn},
    {"UserCommentsView", "newest badge", WithoutPicture::StandIn},
    {"UserCommentsView", "row room past the newest badges", WithoutPicture::EmptyLook},
    {"UserCommentsView", "equipped badge when none is worn", WithoutPicture::EmptyLook},
    {"MyPageBadgeListChildView", "achieved badge", WithoutPicture::StandIn},
    {"MyPageBadgeListChildView", "badge not achieved", WithoutPicture::EmptyLook},
    {"MyPageBadgeListChildView", "choice to wear none", WithoutPicture::EmptyLook},
    {"AllSouvenirDialogView", "souvenir had", WithoutPicture::StandIn},
    {"AllSouvenirDialogView", "souvenir never had", WithoutPicture::EmptyLook},
    {"MissionRewardReceivedDialogView", "the one badge received", WithoutPicture::StandIn},
    {"MissionRewardReceivedDialogView", "several badges received", WithoutPicture::EmptyLook},
    {"MyPageRankHistoryView", "rank of a period", WithoutPicture::StandIn},
    // A campaign card whose picture cannot be had keeps the stand-in's mark clear of its message.
    {"ToolCheckinPreviewView", "campaign picture", WithoutPicture::StandIn},
    // A used ticket's stamp, which its row lays over the picture, is kept clear of as well.
    {"EventsTopUserTicketItemView", "ticket picture", WithoutPicture::StandIn},
};

}  // namespace korvel::framework
