/*
 * Fills the lists of related movies and articles below the native player and folds the movie list.
 * Initialize builds the rows, decides whether folding is needed and sets the first height. Later
 * taps start the fold's animation, whose values drive CalcRelatedVideoContainerHeight, and that
 * passes the new total height to the listeners.
 */
#include "media/native_player/related_lists.h"

#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/rows.h"
#include "media/movie_list/movie_texts.h"
#include "platform/device/wall_clock.h"

namespace korvel::media {
namespace {

// An entry with the right id but no name is passed over in favour of a later one that has a name.
// Without any, the empty result hides the row's channel badge.
QString GetChannelNameFromID(const std::vector<ChannelMaster>& channels, int id) {
  const auto named = std::ranges::find_if(
      channels, [id](const ChannelMaster& channel) { return channel.channel_id == id && !channel.name.isEmpty(); });
  return named == channels.end() ? QString() : named->name;
}

}  // namespace

void RelatedVideoViewPart::SetRelatedVideo(const RelatedMovie& videoData,
                                           std::function<void(RelatedMovie)> onclickVideo, const QString& channel) {
  title->SetText(videoData.title);
  channelName = channel;
  date = RelatedPublishDateAdjustment(videoData.published_date, WallClock::Now());
  // An unknown length hides the badge, while a length of zero shows "00:00" and not the default
  // dashes.
  length = videoData.playback_time.isEmpty() ? QString() : SetUpTime(videoData.playback_time, "00:00");
  ShowPicture(thumbnail, videoData.thumbnail_url);
  RegisterClickListener(button, std::move(onclickVideo), videoData);
}

void RelatedVideosList::Initialize(const std::vector<RelatedMovie>& relatedVideosData,
                                   const std::function<void(RelatedMovie)>& onclickVideo,
                                   const std::vector<ChannelMaster>& channelMasters) {
  // Holds references to the arguments of Initialize, so it must not be kept beyond this call.
  const auto bind = [&](const Ref<RelatedVideoViewPart>& row, const RelatedMovie& movie) {
    row->SetRelatedVideo(movie, onclickVideo, GetChannelNameFromID(channelMasters, movie.channel_id));
  };
  rowCount_ = static_cast<int>(
      FillRows(rows, rowTemplate, relatedVideosData | std::views::take(kMostRows), bind, emptyNote).size());
  isExpanded = rowCount_ <= firstDisplayRelatedVideoViewPartsNum;
  // Hiding the button does not change its height, which relatedVideosListHeight would still add;
  // hence it is set to zero as well.
  if (isExpanded) seeMoreButtonContainer->setHeight(0);
  seeMoreButtonContainer->setVisible(!isExpanded);

  RegisterClickListener(seeMoreButton, this, &RelatedVideosList::OnMoreButton);
  fold->OnValueChanged.Subscribe(this, &RelatedVideosList::CalcRelatedVideoContainerHeight);
  CalcRelatedVideoContainerHeight(0);
}

qreal RelatedVideosList::relatedVideosListHeight() const {
  return titleContainer->height() + relatedVideoContainer->height() + seeMoreButtonContainer->height();
}

void RelatedVideosList::OnMoreButton() {
  // The state flips at the tap, but the height and the label follow the animation's values.
  isExpanded = !isExpanded;
  fold->animator->SetTrigger(isExpanded ? "Expand" : "Collapse");
}

void RelatedVideosList::CalcRelatedVideoContainerHeight(qreal unfolded) {
  const qreal folded = relatedVideoHeight * firstDisplayRelatedVideoViewPartsNum;
  // With rows of 170 and ten movies, the folded height is 340 and the full one 1700; halfway it is
  // 340 + 680 = 1020. The label changes to the collapsing text only once 1 is reached.
  relatedVideoContainer->setHeight(folded + std::ceil((relatedVideoHeight * rowCount_ - folded) * unfolded));
  seeMoreLabel->SetTextKey(unfolded < 1 ? "ArchiveDetailButtonLabelDescriptionMore"
                                        : "ArchiveDetailButtonLabelDescriptionCollapse");
  // Raised after the container has its new height, since the total is read from the items
  // themselves.
  OnChangedRelatedVideoAreaSize.Raise(relatedVideosListHeight());
}

void RelatedArticleViewPart::SetRelatedArticle(const RelatedArticle& articleData, ClickListener onClickArticle) {
  title->SetText(articleData.title);
  date->SetText(articleData.product_release_date.isEmpty() ? articleData.published_date
                                                           : articleData.product_release_date);
  SetVisitedStyle(true);
  // The listener keeps its own copy of the article, because the reference is good only for this
  // call. It passes the row along so that the receiver can restyle it later.
  RegisterClickListener(button, this,
                        [this, articleData, onClick = std::move(onClickArticle)] { onClick(articleData, this); });
}

void RelatedArticlesList::Initialize(const std::vector<RelatedArticle>& relatedArticlesData,
                                     const RelatedArticleViewPart::ClickListener& onClickArticle) const {
  FillRows(
      rows, rowTemplate, relatedArticlesData,
      [&](const auto& row, const RelatedArticle& article) { row->SetRelatedArticle(article, onClickArticle); },
      emptyNote);
}

}  // namespace korvel::media
