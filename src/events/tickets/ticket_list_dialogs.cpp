/*
 * Loads the owned and the used tickets through one shared pager class. Start ties the pager to its
 * view, subscribes it to pulls and loads the first page, and each later pull runs the same
 * RefreshScrollView. The possession dialog also uses the first answer to set its empty notice and
 * its button to the used tickets.
 */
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
  model_.SetupPageDate(answer.result.page, answer.result.max);
  auto tickets = JoinTickets(answer);
  EventsTopUserTicketsItemPresenter::AddUserTicket(view_->myTicketContents, view_->ticketView, tickets);
  // Moved only after the rows have been made from the list.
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
  // The shared pointer made here is a temporary. The pager outlives it because Start hands the
  // view a share before loading.
  return IgnoreResult(std::make_shared<TicketListPages>(view, List::Used)->Start());
}

}  // namespace korvel::events
