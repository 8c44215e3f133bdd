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

EventsTopModel EventsTopModel::From(const EventsTopRequestData& answer) {
  auto tickets = JoinTickets(answer);
  if (std::ssize(tickets) > kMostTicketRows) tickets.resize(kMostTicketRows);
  return {.userTickets = std::move(tickets),
          .winTicketNum = answer.result.win_ticket_num,
          .usedTicketNum = answer.result.used_ticket_num,
          .ApplicationTicketNum = answer.result.application_ticket_num};
}

void EventsTopEventItemPresenter::Initialized(const Ref<EventsTopEventItemView>& view, const EventRecord& event) {
  view->titleText->SetText(event.name);
  view->dateText->SetText(event.date_text);
  view->overviewText->SetText(event.overview);
  ShowServerPicture(view->eventImage, event.img_url);
  const auto end = DateTime::Parse(event.end_date);
  view->isTimeOver = end && *end < ServerNow();
  RegisterClickListener(view, [id = event.id] { OpenEventsInfoDialog({.eventId = id}); });
}

void EventsTopDialogView::SetApplicationTicketBadge(int count) {
  applicationBadge->setVisible(count > 0);
  applicationBadgeText->SetText(GetText("EventTop-HaveApplicationTicket", count));
}

Task<> EventsTopDialogPresenter::Init() {
  const auto answer = co_await RefreshScrollView();
  view->noEventObject->setVisible(answer.result.events.empty());
  ShowTickets(EventsTopModel::From(answer));
  RegisterClickListener(view->showAllButton,
                        [] { DialogManager::ChangeScreen<EventsPossessionTicketDialogPresenter>(); });
  RegisterClickListener(view->historyButton,
                        [] { DialogManager::ChangeScreen<EventsApplicationStatusHistoryDialogPresenter>(); });
  view->pullActionController->OnEndDragEvent.Subscribe(this, &EventsTopDialogPresenter::RefreshScrollView);
  view->OnRefres.Subscribe(this, &EventsTopDialogPresenter::Refresh);
}

void EventsTopDialogPresenter::ShowTickets(const EventsTopModel& model) {
  EventsTopUserTicketsItemPresenter::AddUserTicket(view->ticketContents, model.userTickets);
  view->noTicketObject->setVisible(model.userTickets.empty());
  view->showAllButton->setVisible(model.ShowAllTicketView());
  view->SetApplicationTicketBadge(model.ApplicationTicketNum);
}

Task<EventsTopRequestData> EventsTopDialogPresenter::RefreshScrollView() {
  const auto answer = co_await pager_.Next([](int page) { return GetEventsData(page); });
  pager_.Reset(answer.result.page, answer.result.max);
  AddRows(view->eventContents, view->eventTemplate, answer.result.events, &EventsTopEventItemPresenter::Initialized);
  co_return answer;
}

Task<> EventsTopDialogPresenter::Refresh() {
  ScrollViewUtility::ScrollToTop(view->scrollRect);
  const auto answer = co_await Accepted(GetEventsData(1));
  view->SetApplicationTicketBadge(answer.result.application_ticket_num);
}

}  // namespace korvel::events
