/*
 * Builds one day of a list: the heading with its date and weekday picture, then the article rows,
 * then an optional group of videos. The rows are spread over frames, so the caller gets them only
 * once the whole day is built. A day without articles stops after its heading and gives an empty
 * list.
 */
#include "home/rows/date_group_views.h"

#include "framework/device/log_utility.h"
#include "platform/device/wall_clock.h"

namespace korvel::home {

bool IsToday(const QString& date) {
  // A date that cannot be parsed gives an empty value, which never equals today.
  return DateTime::ParseExact(date, DateArticles::DATE_FORMAT) == WallClock::Today();
}

void DayHeadingView::SetWeekPicture(const QString& path) {
  weekImage->SetSource(path);
  weekImage->setVisible(!path.isEmpty());
}

namespace {

// The calendar day of a date written "year/month/day".
std::optional<QDate> DayOf(const QString& date) {
  const QStringList parts = date.split('/');
  if (parts.size() != 3) return std::nullopt;
  const auto year = ParseInt(parts[0]), month = ParseInt(parts[1]), day = ParseInt(parts[2]);
  if (!year || !month || !day) return std::nullopt;
  const QDate calendar(*year, *month, *day);
  // Three numbers may still name no real day: "2023/2/30" passes the checks above and is turned
  // away here.
  return calendar.isValid() ? std::optional(calendar) : std::nullopt;
}

}  // namespace

// The data is taken by value because the work pauses between rows, and references to a caller's
// temporaries could dangle by then.
Task<DateArticleLayoutHolderView::Rows> DateArticleLayoutHolderView::SetUpView(
    DateArticles currentDate, std::optional<DateMovies> currentDateMovie, std::vector<HomeMovieChannelMaster> channels,
    ArticleBlockView::OnClick onClick, MovieAction onNewMovieClick) {
  Rows rows;
  const auto day = DayOf(currentDate.date);
  // Qt counts Monday as 1, as the pictures do from 0.
  heading->SetWeekPicture(day ? dayTexture.value(day->dayOfWeek() - 1) : QString());
  // "2023/05/01" becomes "2023.05.01.", with a closing dot.
  heading->dateText->SetText(QString(currentDate.date).replace('/', '.') + '.');
  if (currentDate.articles.empty()) {
    LogUtility::PrintWarning(this, "SetUpView",
                             Format("No '{0}' category thumbs to display", heading->dateText->Text()));
    co_return rows;
  }

  // Held until the function returns, so it spans the pauses between rows.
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
  // Runs after the last row and the videos are in, so that the layout counts them all.
  customVerticalLayoutGroup->LayoutRebuild();
  co_return rows;
}

}  // namespace korvel::home
