/*
 * Builds the month pages of the product calendar and keeps the pager, its buttons and the header
 * in step. The pages are created once the number of months is known and get their products later,
 * through Populate. When the pager moves, the header is pointed at the new page first, and then
 * the page index is raised for subscribers.
 */
#include "checkin/calendar/calendar_views.h"

#include "framework/screens/button_utility.h"
#include "framework/scroll/header_operation.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/rows.h"
#include "platform/text/text_table.h"

namespace korvel::checkin {

void ProductCalendarProductView::ShowDate(DateTime month, const QString& day) {
  static constexpr const char* kWeekdays[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
  const int number = ParseInt(day).value_or(0);
  // In June the day "31" fails because 31 > 30, and text that is no number fails as 0. The weekday
  // is then left unset.
  if (number < 1 || number > month.DaysInMonth()) {
    dateText = GetText("StartMaintenanceDescription-NoEndTime");
    return;
  }
  const DateTime date(month.Year(), month.Month(), number);
  dateText = date.ToString("dd");
  // The table starts with Sunday, so DayOfWeek has to count from 0 at Sunday.
  dayText = kWeekdays[date.DayOfWeek()];
}

void ProductCalendarPageView::Populate(DateTime month,
                                       const std::vector<ProductCalendarRequestData::Calender>& calenders) {
  for (const auto& entry : calenders) AddCalendar(month, entry);
  // Looks at the rows and not at the entries, because entries can be present and still hold no
  // products.
  noProducts->setVisible(list->childItems().empty());
  rslbContainer->setVisible(true);
}

void ProductCalendarPageView::AddCalendar(DateTime month, const ProductCalendarRequestData::Calender& entry) {
  const auto rows = AddRows(list, productBase, entry.products, [this](const auto& row, const auto& product) {
    row->articleTitle = product.name;
    row->price = product.price;
    ShowPicture(row->thumbnail, product.thumbnail_url);
    RegisterClickListener(row->button, OnPressedEvent, product.article_id);
  });
  // A day without products has no row to carry its date, so it does not appear at all.
  if (!rows.empty()) rows.front()->ShowDate(month, entry.day);
}

void ProductCalendarDialogView::Initialized() {
  RegisterClickListener(prevMonthButton, [this] { TurnPages(scroll, -1); });
  RegisterClickListener(nextMonthButton, [this] { TurnPages(scroll, 1); });
  OnCreatedOperationHeader.Subscribe(this, &ProductCalendarDialogView::PointHeaderAtPage);
}

void ProductCalendarDialogView::InitializePages(int currentIndex, int numberOfMonths) {
  noMonths->setVisible(numberOfMonths == 0);
  if (numberOfMonths == 0) return;
  while (std::ssize(pages) < numberOfMonths) pages.push_back(pageBase.Instantiate(pageRow));
  // maxPage takes the number of pages while page counts from 0: five months give maxPage 5 and
  // pages 0 to 4.
  scroll->maxPage = numberOfMonths;
  scroll->page = currentIndex;
  scroll->MoveToPage(false);
  PointHeaderAtPage();
  // Subscribed after the move to the starting page, so an event raised during that move is not
  // passed on as a scroll.
  scroll->OnPageChanged.Subscribe(this, [this] {
    PointHeaderAtPage();
    OnScrollEvent.Raise(scroll->page);
  });
}

void ProductCalendarDialogView::UpdateButtonTexts(const std::array<QString, 3>& dates) {
  const auto& [previous, current, next] = dates;
  displayDate->SetText(current);
  prevMonthButton->setVisible(!previous.isEmpty());
  prevMonthButton->label->SetText(previous);
  nextMonthButton->setVisible(!next.isEmpty());
  nextMonthButton->label->SetText(next);
}

void ProductCalendarDialogView::PointHeaderAtPage() {
  // Called both when the header is created and when the pages are set up. Whichever comes first
  // finds the other part lacking and does nothing.
  if (headerOperation && !pages.empty()) headerOperation->ChangeScrollRect(pages.at(scroll->page));
}

}  // namespace korvel::checkin
