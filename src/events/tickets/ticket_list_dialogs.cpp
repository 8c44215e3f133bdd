#include "events/tickets/ticket_list_dialogs.h"

namespace korvel::events {

using List = EventsTicketAllFormData::List;

Task<EventsTicketAllRequestData> TicketListPages::Start() {
  view_->Keep(Shared(this));
  view_->pullActionController->OnEndDragEvent.Subscribe(this, &TicketListPages::RefreshScrollView);
  return RefreshScrollView();
}

Task<EventsTicketAllRequestData> TicketListPages::RefreshScrollView() {
  const auto answer =
      co_await model_.pages.Next([this](int page) { return RequestTicketAll({.Page = page, .Type = type_}); });
  // The next page is the one after the last asked for, whatever number the server gave its answer; its numbers only
  // tell whether another page follows.
  const bool more = answer.result.page < answer.result.max;
  model_.pages.SetLastPage(more ? Pager::kUnknown : model_.pages.Page());
  auto tickets = JoinTickets(answer);
  EventsTopUserTicketsItemPresenter::AddUserTicket(view_->myTicketContents, view_->ticketView, tickets);
  model_.Add(std::move(tickets));
  co_return answer;
}

Task<> EventsPossessionTicketDialogPresenter::Init() {
  const auto pages = std::make_shared<TicketListPages>(view, List::Owned);
  const auto answer = co_await pages->Start();
  const EventsPossessionTicketModel& model = pages->Model();
  view->noTicketText->setVisible(model.rows.empty());
  view->usedTicketButton->interactable = answer.result.used_ticket_num > 0;
  RegisterClickListener(view->usedTicketButton, [] { DialogManager::ChangeScreen<EventsUsedTicketDialogPresenter>(); });
}

Task<> EventsUsedTicketDialogPresenter::Init() {
  return IgnoreResult(std::make_shared<TicketListPages>(view, List::Used)->Start());
}

}  // namespace korvel::events
