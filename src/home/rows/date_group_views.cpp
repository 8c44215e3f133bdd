#include "home/rows/date_group_views.h"

#include "framework/device/log_utility.h"
#include "platform/device/wall_clock.h"

namespace korvel::home {

bool IsToday(const QString& date) {
  return DateTime::ParseExact(date, DateArticles::DATE_FORMAT) == WallClock::Today();
}

void DayHeadingView::SetDate(const QString& date) {
  const auto day = DateTime::Parse(date);
  dateText->SetText(day ? day->ToString("yyyy.MM.dd.") : date);
  dayOfWeek = day ? day->DayOfWeek() : -1;
}

Task<DateArticleLayoutHolderView::Rows> DateArticleLayoutHolderView::SetUpView(
    DateArticles currentDate, std::optional<DateMovies> currentDateMovie, std::vector<HomeMovieChannelMaster> channels,
    ArticleBlockView::OnClick onClick, MovieAction onNewMovieClick) {
  Rows rows;
  heading->SetDate(currentDate.date);
  if (currentDate.articles.empty()) {
    LogUtility::PrintWarning(this, "SetUpView",
                             Format("No '{0}' category thumbs to display", heading->dateText->Text()));
    co_return rows;
  }

  const auto building = FrameClock::Instance().BeginMotion();
  const bool isToday = IsToday(currentDate.date);
  for (const auto& article : currentDate.articles) {
    const auto row = rows.emplace_back(rowTemplate.Instantiate(customVerticalLayoutGroup));
    row->SetUpView(article, onClick, isToday);
    row->SetupLikeCount(article->article_like_count);
    co_await NextFrame();
  }
  if (currentDateMovie) {
    DateNewMovieGroupPresenter::Initialized(
        movieGroupTemplate.Instantiate(customVerticalLayoutGroup),
        {.OnClickedEvent = onNewMovieClick, .Movies = currentDateMovie->movies, .Channels = channels});
  }
  customVerticalLayoutGroup->LayoutRebuild();
  co_return rows;
}

}  // namespace korvel::home
