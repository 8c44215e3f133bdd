#pragma once

#include "framework/shared/picture_cells.h"

// Every cell of every view whose template puts the stand-in, directly or through a piece that carries it (`Thumbnail`
// and the pieces made of it, `BadgeDisc`, `RewardBadgePicture`, `SouvenirFrame`, ...), by the view's class, and the
// cells of those views that are empty on purpose. A view's template that puts the stand-in and has no row here fails
// the table's test, and so does a row whose view no longer puts it.
namespace korvel::framework {

inline constexpr PictureCell kPictureCells[] = {
    // The start
    {"StartCategorySelectView", "interest's picture", WithoutPicture::StandIn},
    {"StartQuestionnaireDialogView", "picture of a choice", WithoutPicture::StandIn},
    {"StartQuestionnaireDialogView", "question's banner", WithoutPicture::StandIn},
    {"QUOVLinkUserDataDialogView", "badge that the account wears", WithoutPicture::StandIn},

    // The home feed and its older blocks
    {"HomeMainArticleItemView", "recommended article's picture", WithoutPicture::StandIn},
    {"ArticleBlockView", "article's thumbnail", WithoutPicture::StandIn},
    {"DateNewMovieBlockView", "movie's thumbnail", WithoutPicture::StandIn},
    {"BannerAreaView", "pick-up banner", WithoutPicture::StandIn},
    {"LiveVideoItemAreaView", "live video's thumbnail", WithoutPicture::StandIn},
    {"HomeArticlesRankingItemView", "article's thumbnail", WithoutPicture::StandIn},
    {"HomeArticlePreviewListDialogView", "article's thumbnail", WithoutPicture::StandIn},
    {"GenericBannerView", "banner", WithoutPicture::StandIn},
    {"HomeArticleThumbnailListView", "article's thumbnail", WithoutPicture::StandIn},
    {"ArchiveArticleThumbnailListView", "article's thumbnail", WithoutPicture::StandIn},
    {"HomeArticleIconListItemView", "article's thumbnail", WithoutPicture::StandIn},
    {"DateBlockBannerView", "banner", WithoutPicture::StandIn},
    {"SimpleDateBlockBannerView", "banner", WithoutPicture::StandIn},
    {"HomeListSeparatorBannerView", "banner", WithoutPicture::StandIn},
    {"HomePickupWordBannerView", "banner", WithoutPicture::StandIn},

    // The footer
    {"FooterView", "schedule banner", WithoutPicture::StandIn},
    {"PopUpDialogView", "announcement's picture", WithoutPicture::StandIn},

    // Articles, comments and users
    {"ArticleCommentParentView", "badge that the author wears", WithoutPicture::StandIn},
    {"ArticleCommentParentView", "author's rank when no badge is worn", WithoutPicture::StandIn},
    {"ArticleCommentReplyView", "badge that the author wears", WithoutPicture::StandIn},
    {"ArticleCommentReplyView", "author's rank when no badge is worn", WithoutPicture::StandIn},
    {"FriendListItem", "badge that the user wears", WithoutPicture::StandIn},
    {"FriendListItem", "user's rank when no badge is worn", WithoutPicture::StandIn},
    {"UserCommentsView", "rank", WithoutPicture::StandIn},
    {"UserCommentsView", "newest badge", WithoutPicture::StandIn},
    {"UserCommentsView", "row room past the newest badges", WithoutPicture::EmptyLook},
    {"UserCommentsView", "equipped badge", WithoutPicture::StandIn},
    {"UserCommentsView", "equipped badge when none is worn", WithoutPicture::EmptyLook},
    {"UserOwnCommentView", "badge that the author wears", WithoutPicture::StandIn},
    {"UserOwnCommentView", "author's rank when no badge is worn", WithoutPicture::StandIn},
    {"UserOwnCommentsInArticleView", "article's thumbnail", WithoutPicture::StandIn},

    // Movies
    {"MovieCategoryView", "movie's thumbnail", WithoutPicture::StandIn},
    {"MovieTopItemView", "movie's thumbnail", WithoutPicture::StandIn},
    {"MovieTopItemView", "channel's picture", WithoutPicture::StandIn},
    {"MoviePlayerDialogView", "channel's picture", WithoutPicture::StandIn},
    {"RelatedVideosList", "related movie's thumbnail", WithoutPicture::StandIn},

    // The archive
    {"ArchiveThumbnailView", "entry's picture", WithoutPicture::StandIn},
    {"ArchiveSeriesDetailsItemThumbsListView", "entry's picture", WithoutPicture::StandIn},
    {"ArchiveDetailView", "movie card's still", WithoutPicture::StandIn},
    {"ArchiveDetailView", "movie card's channel", WithoutPicture::StandIn},
    {"ArchiveDetailView", "picture of a movie site", WithoutPicture::StandIn},
    // A related title's banner without its picture shows the title's name in its place.
    {"ArchiveDetailView", "banner of a related title", WithoutPicture::EmptyLook},
    {"AnimeInfoPartView", "work's poster", WithoutPicture::StandIn},

    // Books and the comic browser
    {"BookTopView", "title's cover", WithoutPicture::StandIn},
    {"BookAllView", "title's cover", WithoutPicture::StandIn},
    {"BookFavoriteView", "title's cover", WithoutPicture::StandIn},
    {"BookHistoryView", "title's cover", WithoutPicture::StandIn},
    {"TitleDetailView", "title's cover", WithoutPicture::StandIn},
    {"ChapterBlockView", "chapter's thumbnail", WithoutPicture::StandIn},
    {"BookBuyDialogView", "chapter's thumbnail", WithoutPicture::StandIn},
    {"BookReadDialogView", "chapter's thumbnail", WithoutPicture::StandIn},
    {"BookReadDialog", "chapter's thumbnail", WithoutPicture::StandIn},
    {"BookTabPageLoader", "cover of a listed title", WithoutPicture::StandIn},
    {"BookTabPageLoader", "cover of a recommended title", WithoutPicture::StandIn},
    // The home tab places four recommended cells; those past the titles that the service recommends stay empty.
    {"BookTabPageLoader", "recommended cell past the recommended titles", WithoutPicture::EmptyLook},
    {"BookTabPageLoader", "title detail's cover", WithoutPicture::StandIn},

    // Check-ins and souvenirs
    {"SouvenirBlockView", "souvenir had", WithoutPicture::StandIn},
    {"SouvenirBlockView", "souvenir never had", WithoutPicture::EmptyLook},
    {"SouvenirExpoGroupBlock", "souvenir had", WithoutPicture::StandIn},
    {"SouvenirExpoGroupBlock", "souvenir never had", WithoutPicture::EmptyLook},
    {"SouvenirLimitedTimeBlock", "souvenir had", WithoutPicture::StandIn},
    {"SouvenirLimitedTimeBlock", "souvenir never had", WithoutPicture::EmptyLook},
    {"SouvenirCheckInLogItemSet", "souvenir of the entry", WithoutPicture::StandIn},
    {"SouvenirIconView", "souvenir to give", WithoutPicture::StandIn},
    {"SouvenirCheckInEffectDialogView", "souvenir received", WithoutPicture::StandIn},
    {"SouvenirDetailPopupDialogView", "spot's picture", WithoutPicture::StandIn},
    {"SouvenirDetailPopupDialogView", "souvenir", WithoutPicture::StandIn},
    {"SouvenirCheckInNotificationPopupDialogView", "spot's picture", WithoutPicture::StandIn},
    {"FriendBlockView", "friend's rank", WithoutPicture::StandIn},
    {"ProductCalendarProductView", "product's picture", WithoutPicture::StandIn},
    {"ToolLinkPreviewView", "related service's picture", WithoutPicture::StandIn},
    // A campaign card whose picture cannot be had keeps the stand-in's mark clear of its message.
    {"ToolCheckinPreviewView", "campaign picture", WithoutPicture::StandIn},

    // Events
    {"EventsTopEventItemView", "event's picture", WithoutPicture::StandIn},
    {"EventsInfoDialogView", "event's picture", WithoutPicture::StandIn},
    {"EventsAppliedTicketItemView", "ticket picture", WithoutPicture::StandIn},
    // A used ticket's stamp, which its row lays over the picture, is kept clear of as well.
    {"EventsTopUserTicketItemView", "ticket picture", WithoutPicture::StandIn},

    // Notices
    {"ReminderDialogView", "article's thumbnail", WithoutPicture::StandIn},

    // My page, missions and ranks
    {"MyPageUserInfoView", "rank", WithoutPicture::StandIn},
    {"MyPageUserInfoView", "badge worn", WithoutPicture::StandIn},
    {"MyPageProfileView", "rank", WithoutPicture::StandIn},
    {"MyPageProfileView", "badge worn", WithoutPicture::StandIn},
    {"MyPageBadgeListChildView", "achieved badge", WithoutPicture::StandIn},
    {"MyPageBadgeListChildView", "badge not achieved", WithoutPicture::EmptyLook},
    {"MyPageBadgeListChildView", "choice to wear none", WithoutPicture::EmptyLook},
    {"MyPageBadgeListChildView", "badge worn and badge chosen", WithoutPicture::StandIn},
    {"AchievementLogPages", "badge that an achievement gave", WithoutPicture::StandIn},
    {"AchievementAchieveDetailPopupView", "group's banner", WithoutPicture::StandIn},
    {"AchievementAchieveDetailPopupView", "reward badge", WithoutPicture::StandIn},
    {"MyPageGroupMissionView", "group's banner", WithoutPicture::StandIn},
    {"MyPageSpecialMissionView", "reward badge", WithoutPicture::StandIn},
    {"MissionRewardReceivedDialogView", "the one badge received", WithoutPicture::StandIn},
    {"MissionRewardReceivedDialogView", "several badges received", WithoutPicture::EmptyLook},
    {"MyPageRankHistoryView", "rank of a period", WithoutPicture::StandIn},
    {"RankResetDialogView", "rank before the reset", WithoutPicture::StandIn},
    {"RankResetDialogView", "first rank after it", WithoutPicture::StandIn},
};

}  // namespace korvel::framework
