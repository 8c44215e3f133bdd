/*
 * Turns the server's answers into ticket models and shows them as rows that open the ticket
 * dialog. Both JoinTickets overloads run through one template that links four kinds of records,
 * and DateLineOf decides whether a ticket has a usable date. AddUserTicket gives each row a
 * presenter of its own, which the row's view keeps and which holds the ticket for the tap.
 */
#include "events/tickets/user_tickets.h"

#include "api/api_request_manager.h"
#include "app/main_scene_model.h"
#include "events/common/date_time_utility.h"
#include "events/tickets/events_win_ticket_dialog.h"
#include "framework/services/url_texture_cache_service.h"

namespace korvel::events {
namespace {

// Which record gives the PlayDate of the model: the top answer takes the user's, the full list the
// master ticket's.
enum class PlayDateOf { UserTicket, MasterTicket };

// The group id is passed as a member pointer because the two answers name that field differently.
template <class Result, class GroupId>
std::vector<TicketModel> Join(const Result& result, GroupId groupId, PlayDateOf playDate) {
  std::vector<TicketModel> tickets;
  for (const UserTicketRecord& user : result.user_tickets) {
    // Each lookup runs only if the one before it found its record, so a gap at any step ends in an
    // empty dateLine, and the single check below covers them all. A master ticket whose group is
    // absent, for example, gives a null group, then a null event, and the ticket is left out.
    const auto* master = FindRecord(result.tickets, &TicketRecord::id, user.master_ticket_id);
    const auto* group = master ? FindRecord(result.ticket_groups, &TicketGroupModel::id, master->*groupId) : nullptr;
    const auto* event = group ? FindRecord(result.events, &EventRecord::id, group->master_event_id) : nullptr;
    const auto dateLine = event ? DateLineOf(*master, user) : std::nullopt;
    if (!dateLine) continue;
    tickets.push_back({.Id = user.ticket_id,
                       .EventId = event->id,
                       .Name = master->name,
                       .UserTicketNum = user.num,
                       .VenueName = user.venue_name,
                       .VenueLocationUrl = user.venue_location_url,
                       .VenueDetail = user.venue_detail,
                       .IsCheck = user.is_check,
                       .ImageUrl = master->img_url,
                       .EnterDate = user.enter_date,
                       .PlayDate = playDate == PlayDateOf::UserTicket ? user.play_date : master->play_date,
                       .Notice = master->notice,
                       .TicketEntryDate = *dateLine,
                       .MasterTicketDetail = master->detail,
                       .UserTicketOptions = user.options,
                       .MasterEnterDate = master->enter_date});
  }
  return tickets;
}

}  // namespace

std::vector<TicketModel> JoinTickets(const EventsTopRequestData& answer) {
  return Join(answer.result, &EventTicketRecord::master_group_id, PlayDateOf::UserTicket);
}

std::vector<TicketModel> JoinTickets(const EventsTicketAllRequestData& answer) {
  return Join(answer.result, &EventsTicketAllRequestData::Tickets::master_ticket_group_id, PlayDateOf::MasterTicket);
}

std::optional<QString> DateLineOf(const TicketRecord& master, const UserTicketRecord& user) {
  // Only the formatter's own exception becomes an empty result; others go on to the caller. One
  // ticket with unusable dates is thus logged and dropped from its list without losing the rest.
  try {
    return DateTimeUtility::GetPlayTimeAndEnterTimeTogetherFormatString(master.play_date, master.enter_date,
                                                                        user.play_date, user.enter_date);
  } catch (const FormatterNotEventDateTimeException&) {
    LogUnhandled(std::current_exception());
    return std::nullopt;
  }
}

Task<EventsTicketAllRequestData> RequestTicketAll(EventsTicketAllFormData form) {
  return Api().Request<EventsTicketAllRequestData>(ApiPaths::EventsTicketAll, form);
}

void EventsTopUserTicketsItemPresenter::AddUserTicket(const Ref<Item>& container,
                                                      const std::vector<TicketModel>& tickets) {
  AddUserTicket(container, GetTemplate<EventsTopUserTicketItemView>(), tickets);
}

void EventsTopUserTicketsItemPresenter::AddUserTicket(const Ref<Item>& container,
                                                      const Template<EventsTopUserTicketItemView>& rowTemplate,
                                                      const std::vector<TicketModel>& tickets) {
  AddRows(container, rowTemplate, tickets, [](const auto& row, const auto& ticket) {
    // The pointer ends with this statement, so the presenter lives on only through the Keep in
    // Initialized. It must be made as a shared pointer for that.
    std::make_shared<EventsTopUserTicketsItemPresenter>()->Initialized(ticket, row);
  });
}

void EventsTopUserTicketsItemPresenter::Initialized(const TicketModel& model,
                                                    const Ref<EventsTopUserTicketItemView>& view) {
  // Kept for the tap, which comes after the caller's list may have been moved away.
  model_ = model;
  view_ = view;
  view->Keep(Shared(this));
  view->titleText->SetText(model.Name);
  view->ticketTimeText->SetText(model.TicketEntryDate);
  view->venuesNameText->SetText(model.VenueName);
  view->optionsText->SetText(model.Options());
  view->newBadge->setVisible(!model.IsCheck);
  ShowServerPicture(view->ticketImage, model.ImageUrl);
  RegisterClickListener(view->showButton, this, &EventsTopUserTicketsItemPresenter::OnClickedUserTicket);
}

void EventsTopUserTicketsItemPresenter::OnClickedUserTicket() {
  // Hidden at once on the tap, without a new answer from the server. The model's IsCheck is not
  // changed here.
  view_->newBadge->setVisible(false);
  DialogManager::ChangeScreen<EventsWinTicketDialogPresenter>(
      {.Ticket = model_, .MemberId = AppModel().LoggedInUser().pseudonym});
}

}  // namespace korvel::events
