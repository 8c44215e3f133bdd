/*
 * Loads the events top page by page and fills the dialog from each answer. Init waits for the
 * first page, whose answer also gives the ticket rows and counts, and only then subscribes the
 * drag and return handlers. Later pages come through the same RefreshScrollView, but add event
 * rows only. Refresh asks for the first page again, just for its counts.
 */
#include "events/top/events_top_dialog.h"

#include "api/api_request_manager.h"
#include "contracts/events.h"
#include "events/history/events_history_dialog.h"
#include "events/tickets/ticket_list_dialogs.h"
#include "framework/scroll/scroll_view_utility.h"
#include "framework/services/client_time_manager.h"
#include "framework/services/url_texture_cache_service.h"

namespace korvel::events {
namespace {

Task<EventsTopRequestData> GetEventsData(int page) {
  return Api().Request<EventsTopRequestData>(ApiPaths::EventsTopIndex, EventsTopFormData{.Page = page});
}

}  // namespace

Task<> OpenEventsTopDialog() { return DialogManager::ChangeScreen<EventsTopDialogPresenter>(); }

void EventsTopModel::SetTickets(const EventsTopRequestData& answer) {
  userTickets = JoinTickets(answer);
  // Only the rows are cut: five joined tickets become three, while the counts stay as the server
  // gave them. ShowAllTicketView relies on that, since a winTicketNum of 5 is what brings up the
  // button to the rest.
  if (std::ssize(userTickets) > kMostTicketRows) userTickets.resize(kMostTicketRows);
  SetCounts(answer);
}

void EventsTopModel::SetCounts(const EventsTopRequestData& answer) {
  winTicketNum = answer.result.win_ticket_num;
  usedTicketNum = answer.result.used_ticket_num;
  ApplicationTicketNum = answer.result.application_ticket_num;
}

void EventsTopEventItemPresenter::Initialized(const Ref<EventsTopEventItemView>& view, const EventModel& event) {
  view->titleText->SetText(event.name);
  view->dateText->SetText(event.date_text);
  view->overviewText->SetText(event.overview);
  ShowServerPicture(view->eventImage, event.img_url);
  const auto end = DateTime::Parse(event.end_date);
  // Judged once, when the row is made, and by the server's time. An end date that does not parse
  // leaves the event shown as running.
  view->isTimeOver = end && *end < ServerNow();
  RegisterClickListener(view, [id = event.id] { OpenEventsInfoDialog({.eventId = id}); });
}

void EventsTopDialogView::SetApplicationTicketBadge(int count) {
  applicationBadge->setVisible(count > 0);
  applicationBadgeText->SetText(GetText("EventTop-HaveApplicationTicket", count));
}

Task<> EventsTopDialogPresenter::Init() {
  // RefreshScrollView has filled model_.events by the time it returns, so the check for an empty
  // list below must come after this wait.
  model_.SetTickets(co_await RefreshScrollView());
  view->noEventObject->setVisible(model_.events.rows.empty());
  ShowTickets();
  RegisterClickListener(view->showAllButton,
                        [] { DialogManager::ChangeScreen<EventsPossessionTicketDialogPresenter>(); });
  RegisterClickListener(view->historyButton,
                        [] { DialogManager::ChangeScreen<EventsApplicationStatusHistoryDialogPresenter>(); });
  view->pullActionController->OnEndDragEvent.Subscribe(this, &EventsTopDialogPresenter::RefreshScrollView);
  view->OnRefres.Subscribe(this, &EventsTopDialogPresenter::Refresh);
}

void EventsTopDialogPresenter::ShowTickets() {
  EventsTopUserTicketsItemPresenter::AddUserTicket(view->ticketContents, model_.userTickets);
  view->noTicketObject->setVisible(model_.userTickets.empty());
  view->showAllButton->setVisible(model_.ShowAllTicketView());
  view->SetApplicationTicketBadge(model_.ApplicationTicketNum);
}

Task<EventsTopRequestData> EventsTopDialogPresenter::RefreshScrollView() {
  // The pager supplies the page number, so the first call and each later drag share this one path.
  const auto answer = co_await model_.events.pages.Next([](int page) { return GetEventsData(page); });
  model_.events.SetupPageDate(answer.result.page, answer.result.max);
  AddRows(view->eventContents, view->eventTemplate, answer.result.events, &EventsTopEventItemPresenter::Initialized);
  model_.events.Add(answer.result.events);
  co_return answer;
}

Task<> EventsTopDialogPresenter::Refresh() {
  ScrollViewUtility::ScrollToTop(view->scrollRect);
  // Goes around the pager, so the next drag still continues after the last page listed.
  model_.SetCounts(co_await Accepted(GetEventsData(1)));
  view->SetApplicationTicketBadge(model_.ApplicationTicketNum);
}

}  // namespace korvel::events
