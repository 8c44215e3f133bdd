/*
 * Fills the rows of an event's ticket groups and runs the pager over them. A caller takes a row
 * from AddItem, which opens a further page when needed, and fills it with Show. ButtonPressed and
 * AddItem both end in ShowPager, which redraws the buttons from the scroll's page and page count
 * and from the offset of the first number.
 */
#include "events/detail/events_schedule.h"

#include "events/common/date_time_utility.h"
#include "events/common/events_dialog.h"
#include "framework/services/client_time_manager.h"

namespace korvel::events {
namespace {

bool CheckInApplicationPeriod(const QString& start, const QString& end) {
  const ClientTimeManager& clock = ClientTimeManager::Ensure();
  return clock.IsBehindCurrentTime(start, true) && clock.IsAheadCurrentTime(end, false);
}

}  // namespace

void EventsScheduleItemView::Show(const TicketGroupRecord& group, const QString& venue) {
  firstComeMark->setVisible(group.reserve_type == ReserveType::FirstCome);
  lotteryMark->setVisible(group.reserve_type == ReserveType::Lot);
  titleText->SetText(group.name);
  dateText->SetText(DateTimeUtility::FormatDate(group.ticket_start_date));
  timeText->SetText(group.detail);
  venueText->SetText(venue);
  periodText->SetText(DateTimeUtility::FormatReceptionTime(group.start_date, group.end_date));
  RegisterClickListener(applyButton, OnApplyEvent, group.id);
  // Within the period the button stays as its template has it. Nothing here enables it again, so
  // Show counts on a fresh row.
  if (CheckInApplicationPeriod(group.start_date, group.end_date)) return;
  applyButton->interactable = false;
  applyButton->label->SetTextKey("EventsConfirmApplication-OutOfReceptionTime");
}

void EventsScheduleView::OnCreated() {
  RegisterClickListener(leftButton, this, &EventsScheduleView::ButtonPressed, PagerButtonIndex::ButtonLeftIndex);
  RegisterClickListener(rightButton, this, &EventsScheduleView::ButtonPressed, PagerButtonIndex::ButtonRightIndex);
  // The indices 0 to 4 have no enumerator of their own. A sixth numbered button would get 5 and
  // act as the right arrow.
  for (int index = 0; const auto& button : pagerButtons) {
    RegisterClickListener(button, this, &EventsScheduleView::ButtonPressed, PagerButtonIndex{index++});
  }
}

Ref<EventsScheduleItemView> EventsScheduleView::AddItem() {
  // Rows 0, 7 and 14 each open a page, so the very first call already sets lastPage_ before it is
  // used below.
  if (insertionIndex_++ % MAX_SCHEDULE_ITEMS_PER_PAGE == 0) {
    lastPage_ = pageTemplate.Instantiate(pageContents);
    ++scroll->maxPage;
    ShowPager();
  }
  return itemTemplate.Instantiate(lastPage_->rows);
}

void EventsScheduleView::ButtonPressed(PagerButtonIndex index) {
  // A reference, so the branches below move the scroll's own page, which RefreshPage and ShowPager
  // then read.
  int& page = scroll->page;
  if (index == PagerButtonIndex::ButtonLeftIndex) {
    --page;
  } else if (index == PagerButtonIndex::ButtonRightIndex) {
    ++page;
  } else {
    page = currentOffset_ + static_cast<int>(index);
  }
  // The numbers shift only as far as it takes to keep this page among them.
  currentOffset_ = std::clamp(currentOffset_, page + 1 - static_cast<int>(pagerButtons.size()), page);
  scroll->RefreshPage(true);
  ShowPager();
}

void EventsScheduleView::ShowPager() {
  const bool hasChoice = scroll->maxPage > 1;
  // The label is one-based: page is raised only after the comparisons. With an offset of 1 the
  // first button stands for page 1 and reads 2.
  for (int page = currentOffset_; const auto& button : pagerButtons) {
    button->setVisible(page < scroll->maxPage);
    button->interactable = hasChoice;
    button->selected = hasChoice && page == scroll->page;
    button->label->SetText(ToText(++page));
  }
  leftButton->interactable = scroll->page > 0;
  rightButton->interactable = scroll->page + 1 < scroll->maxPage;
}

}  // namespace korvel::events
