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
      co_await pager_.Next([this](int page) { return RequestTicketAll({.Page = page, .Type = type_}); });
  if (answer.result.page >= answer.result.max) pager_.Finish();
  EventsTopUserTicketsItemPresenter::AddUserTicket(view_->myTicketContents, JoinTickets(answer));
  co_return answer;
}

Task<> EventsPossessionTicketDialogPresenter::Init() {
  const auto answer = co_await std::make_shared<TicketListPages>(view, List::Owned)->Start();
  view->noTicketText->setVisible(Children(view->myTicketContents).empty());
  view->usedTicketButton->interactable = answer.result.used_ticket_num > 0;
  RegisterClickListener(view->usedTicketButton, [] { DialogManager::ChangeScreen<EventsUsedTicketDialogPresenter>(); });
}

Task<> EventsUsedTicketDialogPresenter::Init() {
  return IgnoreResult(std::make_shared<TicketListPages>(view, List::Used)->Start());
}

}  // namespace korvel::events
