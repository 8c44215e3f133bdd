#pragma once

#include "contracts/media.h"
#include "framework/screens/base_scene_presenter.h"
#include "framework/scroll/nested_scroll_rects.h"
#include "framework/scroll/reload_object.h"
#include "framework/shared/one_at_a_time.h"
#include "framework/shared/pager.h"
#include "media/movie_list/movie_rows.h"

namespace korvel::media {

class MovieListView : public BaseSceneView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(ChildScrollRect, topScrollRect)
  TEMPLATE_FIELD(ReloadObject, reloadObject)
  TEMPLATE_FIELD(CustomVerticalLayoutGroup, customVerticalLayoutGroup)
  TEMPLATE_FIELD(QQuickItem, uiNoContent)
  TEMPLATE_ROW(MovieTopItemView, rowTemplate)
  // The list's normalised position at or below which its end counts as reached.
  TEMPLATE_VALUE(qreal, addMovieThresholdScrollValue, 0.05)

 public:
  ChangeSceneAnimationTypes SceneIntroductionAnimationType() const override {
    return ChangeSceneAnimationTypes::FadeAndLeftSlideIn;
  }
  void Initialized() override;

  void ClearAllContent() const;
  void SetUpSwipableScrollRect() const;
  void SetHasContent(bool hasContent) const;
  // Appends a page.
  void SetUpMovieItem(const MovieListResultData& page, const MovieClickListener& clickListener) const;
  // Brings the rows of category blocks up to date; the list's own change at the tap.
  void UpdateViewedStyle() const;
  Event<>& OnRectChanged() const { return customVerticalLayoutGroup->OnRectChanged; }

  // On every frame at which the list stands at its end.
  Event<> OnScrollReachedTailEvent;
};

// The main page of the newest movies.
class MovieListPresenter : public BaseScenePresenter<MovieListView, MovieListAddendum> {
 public:
  static constexpr int LOAD_ITEM_COUNT = 30;

  Task<> Initialized() override;
  Task<> InitializedScreen() override;
  Task<> ResetScreen() override;

  // Opens the first channel's page. The rows' avatars are not connected to it.
  void OnClickChannelAvatar() const;

 private:
  void InitView(const MovieListResultData& firstPage);
  void UpdateView(const MovieListResultData& page);
  void ScrollReachedTail();
  Task<> OnUpdateArticles();
  Task<> OnRealod();
  void OnClickMovieItem(const MovieInList& movie) const;

  Pager pager_;
  // Also held through the pause after a failure.
  OneAtATime lockUpdateMovies_;
  // Of the page last received.
  std::vector<ChannelMaster> channels_;
};

}  // namespace korvel::media
