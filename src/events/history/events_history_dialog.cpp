/*
 * Lists the user's applications page by page, and loads them anew when the sort order is switched.
 * Each answer goes through AddPage, which turns it into AppliedTicket entries, adds a row for each
 * and then stores them in the model. The first page is requested directly, while later pages and
 * reloads go through the model's pager under a loading overlay. The sort flag lives in the view,
 * and each request reads it at the moment it is built.
 */
#include "events/history/events_history_dialog.h"

#include "events/apply/event_info.h"
#include "events/common/date_time_utility.h"
#include "framework/device/log_utility.h"
#include "framework/scroll/scroll_view_utility.h"
#include "framework/services/loading/loading_service.h"
#include "framework/services/url_texture_cache_service.h"

namespace korvel::events {
namespace {

// The group gives the event, the reception period and the price, the master ticket the name and
// play date, and the user's record the venue, number and count. Cancelling is offered only while
// the status is None, that is, undecided.
EventsConfirmApplicationSuccessAddendum ApplicationOf(const UserTicketRecord& user, const TicketRecord& master,
                                                      const TicketGroupRecord& group) {
  return {.eventID = group.master_event_id,
          .lottery = group.reserve_type == ReserveType::Lot,
          .lotteryAnnounceDate = group.announcement_date,
          .receptionPeriodText = DateTimeUtility::FormatReceptionPeriod(group.start_date, group.end_date),
          .ticketName = master.name,
          .eventLocation = user.venue_name,
          .ticket = master.play_date,
          .ticketNumber = user.ticket_id,
          .price = group.price,
          .numberOfTickets = user.num,
          .ticketId = master.id,
          .showCancelButton = ApplicationStatus{user.application_status} == ApplicationStatus::None};
}

}  // namespace

// Goes from the user's record to its master ticket and from there to the group, as the user's
// record is matched only by the master ticket's id. The result keeps the order of user_tickets.
std::vector<AppliedTicket> CreateAppliedTicketList(const EventsTicketAllRequestData& answer) {
  const auto& result = answer.result;
  std::vector<AppliedTicket> tickets;
  for (const auto& user : result.user_tickets) {
    const auto* master = FindRecord(result.tickets, &TicketRecord::id, user.master_ticket_id);
    if (!master) continue;
    const auto* group = FindRecord(result.ticket_groups, &TicketGroupRecord::id, master->master_ticket_group_id);
    if (!group) continue;
    const ApplicationStatus status{user.application_status};
    // The values -1 to 2 pass; a 3, for example, is logged and left out. Unknown counts as defined
    // here, and its row then gets no badge from SetStatusBadege.
    if (status < ApplicationStatus::Unknown || status > ApplicationStatus::Looser) {
      LogUtility::Log("想定外のStatusが来たエラーログ");
    } else if (const auto dateLine = DateLineOf(*master, user)) {
      tickets.push_back({.Application = ApplicationOf(user, *master, *group),
                         .ImageUrl = master->img_url,
                         .Status = status,
                         .ApplyDate = user.application_date,
                         .Enabled = user.enabled,
                         .TicketEntryDateString = *dateLine});
    }
  }
  return tickets;
}

void EventsAppliedTicketItemPresenter::Initialzied(const Ref<EventsAppliedTicketItemView>& view,
                                                   const AppliedTicket& ticket) {
  view->titleText->SetText(ticket.Application.ticketName);
  view->dateText->SetText(ticket.TicketEntryDateString);
  view->venuesNameText->SetText(ticket.Application.eventLocation);
  // A date that cannot be parsed leaves the label as the template has it.
  if (const auto applied = DateTime::Parse(ticket.ApplyDate)) {
    view->appliedDateText->SetText(
        GetText("EventApplicationStatusHistory-ApplicationDate", DateTimeUtility::GetJapaneseTimeFormat(*applied)));
  }
  ShowServerPicture(view->eventImage, ticket.ImageUrl);
  // A cancelled application leaves here, so its own status sets no badge and its button gets no
  // listener.
  if (!ticket.Enabled) return view->CancelTicket();
  view->SetStatusBadege(static_cast<int>(ticket.Status));
  // The application is captured by value because the click comes long after this call, when the
  // reference to the ticket no longer holds: AddPage moves its list into the model right after the
  // rows are made.
  RegisterClickListener(view->button, [application = ticket.Application] {
    DialogManager::ChangeScreen<EventsConfirmApplicationSuccessDialogPresenter>(application);
  });
}

void EventsAppliedTicketItemView::CancelTicket() {
  // The cancelled badge is found by its place at the end of the list, so a new state's badge has
  // to go before it.
  SetStatusBadege(static_cast<int>(statuses.size()) - 1);
  cancelFilter->setVisible(true);
  button->interactable = false;
}

void EventsAppliedTicketItemView::SetStatusBadege(int status) {
  // A state without a badge leaves the row as its template has it.
  if (status < 0 || status >= std::ssize(statuses)) return;
  for (int index = 0; const auto& badge : statuses) badge->setVisible(index++ == status);
}

// The button and the scroll trigger are connected only after the first page is in, so neither can
// ask for another page before the model knows its page numbers.
Task<> EventsApplicationStatusHistoryDialogPresenter::Init() {
  AddPage(co_await Accepted(GetEventsTicketAllRequest(1)));
  view->sortButtonContainer->setVisible(model_.rows.size() > 1);
  RegisterClickListener(view->sortButton, this, &EventsApplicationStatusHistoryDialogPresenter::OnClickSortButton);
  view->scrollRect->ScrolledToThresholdEvent.Subscribe(
      this, &EventsApplicationStatusHistoryDialogPresenter::OnPullScrollRectAction);
}

// The flag is read on each call, so whoever wants another order must change it before asking.
Task<EventsTicketAllRequestData> EventsApplicationStatusHistoryDialogPresenter::GetEventsTicketAllRequest(
    int page) const {
  using Form = EventsTicketAllFormData;
  const auto order = view->sortsByEvent ? Form::Order::Event : Form::Order::Application;
  return RequestTicketAll({.Page = page, .Type = Form::List::Applied, .SortType = order});
}

Task<EventsTicketAllRequestData> EventsApplicationStatusHistoryDialogPresenter::FetchUnderOverlay(int page) const {
  // The overlay is held by this coroutine until the answer is in. Returning the request's task
  // without awaiting it would end the overlay at once.
  const auto overlay = ForceLoading();
  co_return co_await GetEventsTicketAllRequest(page);
}

void EventsApplicationStatusHistoryDialogPresenter::AddPage(const EventsTicketAllRequestData& answer) {
  model_.SetupPageDate(answer.result.page, answer.result.max);
  auto tickets = CreateAppliedTicketList(answer);
  // The rows are made before the move, which leaves the local list without its tickets. AddPage
  // only appends, so a reload has to empty the container and the model first.
  AddRows(view->itemContents, view->itemView, tickets, &EventsAppliedTicketItemPresenter::Initialzied);
  model_.Add(std::move(tickets));
  view->noTicketObject->setVisible(model_.rows.empty());
}

// The flag flips first because the request takes its order from it. If the reload throws, the
// guard flips it back, and the old rows are still there to match it.
Task<> EventsApplicationStatusHistoryDialogPresenter::OnClickSortButton() {
  const auto switchOrder = [this] { view->sortsByEvent = !view->sortsByEvent; };
  switchOrder();
  ScopeGuard undo(switchOrder);
  const auto answer = co_await model_.pages.Reload([this](int page) { return FetchUnderOverlay(page); });
  undo.Dismiss();

  // Only now is the old list given up. View rows and model rows are cleared together, since the
  // empty notice goes by the model.
  ClearRows(view->itemContents);
  model_.rows.clear();
  AddPage(answer);
  ScrollViewUtility::ScrollToTop(view->scrollRect);
}

Task<> EventsApplicationStatusHistoryDialogPresenter::OnPullScrollRectAction() {
  AddPage(co_await model_.pages.Next(view->scrollRect, [this](int page) { return FetchUnderOverlay(page); }));
}

}  // namespace korvel::events
