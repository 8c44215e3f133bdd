#pragma once

#include "contracts/media.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "media/native_player/related_lists.h"
#include "media/video/video_loader.h"
#include "platform/ui/scroll_view.h"

namespace korvel::media {

class MoviePlayerDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(YTVideoLoader, ytLoader)
  // The controls' pause button.
  TEMPLATE_FIELD(Button, buttonPause)
  TEMPLATE_FIELD(Button, buttonFullScreen)
  TEMPLATE_FIELD(ScrollView, movieInfoContainer)
  TEMPLATE_FIELD(Label, movieTitle)
  TEMPLATE_FIELD(Label, channelAndDate)
  TEMPLATE_FIELD(Button, channelButton)
  TEMPLATE_FIELD(Picture, channelRawImage)
  TEMPLATE_FIELD(RelatedVideosList, videosList)
  TEMPLATE_FIELD(RelatedArticlesList, articlesList)
  // In full screen the picture is turned by a quarter; its size is that before turning.
  VIEW_STATE(bool, isFullScreen, false)
  VIEW_STATE(QSizeF, pictureSize, {})

 public:
  static constexpr qreal DEFAULT_ASPECT_RATIO = 1.7777778;

  // Width over height, or 16:9 unless both are positive numbers.
  static qreal ParseAspectRatio(const AspectRatio& aspectRatio);
  static QSizeF GetAdjustedSizeDelta(QSizeF screenBounds, qreal ratio, bool isShrank);

  void Initialized() override;
  void SetUpView(const QString& ytUrl, const AspectRatio& videoAspectRatio);
  void SetUpVideoTitle(const MovieDetail& movie) const;
  void SetUpChannelIcon(const QString& channelThumbUrl, Action onChannelIconClickListener) const;

  bool IsShrinkScreen() const { return !isFullScreen; }
  void OnShrinkScreen() { SetFullScreen(false); }
  void CheckFullScreen() { SetFullScreen(IsShrinkScreen()); }

 protected:
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  void SetFullScreen(bool full);
  void ChangeRelatedVideoContainerHeight(qreal height);

  qreal ratio_ = DEFAULT_ASPECT_RATIO;
};

// Plays a movie with the app's own controls, above its related movies and articles.
class MoviePlayerDialogPresenter : public DialogBasePresenter<MoviePlayerDialogView, MoviePlayerDialogAddendum> {
 public:
  Task<> Initialized() override;

 private:
  void SetBackKey() override { view->PushBackKey(view->footer->backButton, true); }
  void OnBack() const;
  void ShowChannel() const;
  Task<> FetchMovieDetailsAndRedirect(RelatedMovie movie);
  void FetchArticleDetails(const RelatedArticle& article, const Ref<RelatedArticleViewPart>& row) const;
};

}  // namespace korvel::media
