#pragma once

#include "framework/widgets/layout_components.h"
#include "home/rows/article_block_view.h"
#include "home/rows/new_movie_blocks.h"
#include "platform/ui/picture.h"

namespace korvel::home {

// Whether a day as the server writes it is today by the device's calendar.
bool IsToday(const QString& date);

// The band over a day's rows: its date and the picture of its weekday.
class DayHeadingView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, dateText)
  TEMPLATE_FIELD(Picture, weekImage)

 public:
  using Node::Node;

  // An empty path shows no picture.
  void SetWeekPicture(const QString& path);
};

// One day of a result list: its heading, its articles and perhaps its videos.
class DateArticleLayoutHolderView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DayHeadingView, heading)
  TEMPLATE_FIELD(CustomVerticalLayoutGroup, customVerticalLayoutGroup)
  TEMPLATE_ROW(ArticleBlockView, rowTemplate)
  TEMPLATE_ROW(DateNewMovieGroupView, movieGroupTemplate)
  // The weekday pictures, Monday first.
  TEMPLATE_VALUE(QStringList, dayTexture, {})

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
