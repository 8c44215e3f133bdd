#pragma once

#include "framework/widgets/layout_components.h"
#include "home/rows/article_block_view.h"
#include "home/rows/new_movie_blocks.h"

namespace korvel::home {

// Whether a day as the server writes it is today by the device's calendar.
bool IsToday(const QString& date);

// The band over a day's rows: its date and weekday.
class DayHeadingView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, dateText)
  // 0 is Sunday; -1 shows none.
  VIEW_STATE(int, dayOfWeek, -1)

 public:
  using Node::Node;

  // A text that is no date shows as it stands.
  void SetDate(const QString& date);
};

// One day of a result list: its heading, its articles and perhaps its videos.
class DateArticleLayoutHolderView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DayHeadingView, heading)
  TEMPLATE_FIELD(CustomVerticalLayoutGroup, customVerticalLayoutGroup)
  TEMPLATE_ROW(ArticleBlockView, rowTemplate)
  TEMPLATE_ROW(DateNewMovieGroupView, movieGroupTemplate)

 public:
  using Rows = std::vector<Ref<ArticleBlockView>>;

  using Node::Node;

  // Makes one row per frame, and gives the rows. A day without articles gets no videos either.
  Task<Rows> SetUpView(DateArticles currentDate, std::optional<DateMovies> currentDateMovie,
                       std::vector<HomeMovieChannelMaster> channels, ArticleBlockView::OnClick onClick,
                       MovieAction onNewMovieClick = {});

  // The group's height may have changed.
  Event<> OnRectChanged;

 protected:
  void OnCreated() override { customVerticalLayoutGroup->OnRectChanged.Forward(this, OnRectChanged); }
};

}  // namespace korvel::home
