/*
 * Drives a dialog that shows products on one page per month and loads a month when its page is
 * first reached. The model turns the month list into sorted dates and a current index. The view's
 * pages use the same indices, so the index from a scroll event addresses both. The starting
 * month's products come with the addendum, the others from one request per page.
 */
#include "checkin/calendar/calendar_presenter.h"

#include "api/api_request_manager.h"
#include "api/bodies/tools.h"
#include "contracts/articles.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/screens/button_utility.h"
#include "framework/shared/refusal.h"
#include "platform/text/format.h"

namespace korvel::checkin {
namespace {

constexpr int kNoArticle = std::numeric_limits<int>::min();

}  // namespace

ProductCalendarDialogModel::ProductCalendarDialogModel(
    const std::vector<ProductCalendarRequestData::Monthlist>& monthList) {
  // The set sorts the months and drops duplicates, so each month gets one page.
  std::set<DateTime> sorted;
  std::optional<DateTime> activeMonth;
  for (const auto& entry : monthList) {
    const auto month = DateTime::Parse(Format("{0}/{1}/1", entry.year, entry.month));
    if (!month) continue;
    sorted.insert(*month);
    // If several entries are active, the last one in the list wins.
    if (entry.is_active) activeMonth = month;
  }
  months.assign(sorted.begin(), sorted.end());
  // The active month was inserted above, so the search finds it. The list 2025/7, 2025/5, 2025/6
  // with 2025/6 active gives index 1.
  if (activeMonth) currentIndex = static_cast<int>(std::ranges::find(months, *activeMonth) - months.begin());
}

std::array<QString, 3> ProductCalendarDialogModel::GetDisplayMonths() const {
  const auto textAt = [this](int index) {
    return index >= 0 && index < std::ssize(months) ? months[index].ToString("yyyy.M") : QString();
  };
  return {textAt(currentIndex - 1), textAt(currentIndex), textAt(currentIndex + 1)};
}

Task<> ProductCalendarDialogPresenter::Initialized() {
  model_ = ProductCalendarDialogModel(addendum->result.month_list);
  view->UpdateButtonTexts(model_.GetDisplayMonths());
  view->InitializePages(model_.currentIndex, static_cast<int>(model_.months.size()));
  // Without months there is no page to populate, and the indexing below would be out of range.
  if (model_.months.empty()) co_return;

  for (const auto& page : view->pages) {
    page->OnPressedEvent.Subscribe(this, &ProductCalendarDialogPresenter::OnPressedProduct);
    RegisterClickListener(page->rslbButton, [] { OpenToolLinksDialog(); });
  }
  populatedPages_.insert(model_.currentIndex);
  view->pages[model_.currentIndex]->Populate(model_.months[model_.currentIndex], addendum->result.calender);
  view->OnScrollEvent.Subscribe(this, &ProductCalendarDialogPresenter::OnScroll);
}

void ProductCalendarDialogPresenter::OnScroll(int newPage) {
  model_.currentIndex = newPage;
  view->UpdateButtonTexts(model_.GetDisplayMonths());
  // The insert fails for a page that is loaded or under way, so scrolling back to it sends no
  // second request.
  if (populatedPages_.insert(newPage).second) FetchPage(newPage);
}

Task<> ProductCalendarDialogPresenter::FetchPage(int index) {
  const DateTime month = model_.months.at(index);
  // If the coroutine ends before Dismiss, for example by an exception, the guard takes the index
  // out again and the next visit to the page makes a new request.
  ScopeGuard onFailure([&] { populatedPages_.erase(index); });
  const auto answer = co_await Accepted(Api().Request<ProductCalendarRequestData>(
      ApiPaths::ProductCalendar, ProductCalendarFormData{.Year = month.Year(), .Month = month.Month()}));
  onFailure.Dismiss();
  view->pages.at(index)->Populate(month, answer.result.calender);
}

void ProductCalendarDialogPresenter::OnPressedProduct(int articleID) const {
  if (articleID == kNoArticle) return;
  articles::FetchAndOpenArticle({.ArticleId = articleID, .ClickArea = ClickArea(), .IsForce = 1});
}

Task<> OpenProductCalendarDialog(ProductCalendarAddendum addendum) {
  return DialogManager::ChangeScreen<ProductCalendarDialogPresenter>(std::move(addendum));
}

}  // namespace korvel::checkin
