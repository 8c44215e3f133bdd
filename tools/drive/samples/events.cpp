/*
 * Opens the event dialogs, from the top page through sheet selection and confirmation to tickets
 * and history. Selection and confirmation share FetchSelection, which requests one event and
 * derives the offer for one ticket group from it. The application and ticket samples request a
 * ticket list and pick one entry. The broken variants skip all requests and pass hand-written data
 * with gaps.
 */
#include "api/api_request_manager.h"
#include "app/main_scene_model.h"
#include "drive/samples.h"
#include "events/apply/events_confirm_dialog.h"
#include "events/detail/events_info_dialog.h"
#include "events/history/events_history_dialog.h"
#include "events/tickets/events_win_ticket_dialog.h"
#include "events/tickets/ticket_list_dialogs.h"

namespace korvel::drive {
namespace {

using namespace events;
using List = EventsTicketAllFormData::List;

constexpr int kTour = 1;
constexpr int kLotteryGroup = 102;

// Both the selection and the confirmation sample start from this, so they show the same event and
// ticket group.
Task<EventsSelectSheetsAddendum> FetchSelection() {
  EventsInfoModel model;
  // The model has to be filled from the answer before its ticket groups can be looked up by id.
  model.SetupModel(co_await Api().Request<EventsInfoRequestData>(ApiPaths::EventsDetail, EventsInfoFormData{kTour}));
  co_return model.SelectionFor(model.ticketGroups[kLotteryGroup]);
}

Task<> OpenSelection() {
  co_await DialogManager::ChangeScreen<EventsSelectSheetsDialogPresenter>(co_await FetchSelection());
}

// A group of an unknown kind, without tickets and without a readable date.
Task<> OpenBrokenSelection() {
  // Not a coroutine: the Task of ChangeScreen is passed straight to the caller. Fields that aren't
  // named keep their defaults, which leaves the ticket list empty.
  return DialogManager::ChangeScreen<EventsSelectSheetsDialogPresenter>(
      {.Event = {.ReserveType = 7, .Date = "未定", .MaxSheets = 2}, .TicketGroup = {.Name = "追加公演"}});
}

Task<> OpenConfirmation() {
  const auto offer = co_await FetchSelection();
  // Takes the first ticket of the offer, so the group must have at least one, and applies for two
  // sheets.
  co_await DialogManager::ChangeScreen<EventsConfirmApplicationDialogPresenter>(
      {.Event = offer.Event, .TicketGroup = offer.TicketGroup, .Ticket = offer.Tickets.front(), .Sheets = 2});
}

Task<> OpenBrokenConfirmation() {
  return DialogManager::ChangeScreen<EventsConfirmApplicationDialogPresenter>(
      {.Event = {.ReserveType = 7}, .Ticket = {.TicketName = "追加公演", .PlayDate = "未定"}, .Sheets = 1});
}

Task<> OpenApplication(size_t index) {
  // The index counts within the first page of applied tickets. The table uses 0 and 1, so that
  // page must hold at least two entries for both samples to work.
  const auto tickets = CreateAppliedTicketList(co_await RequestTicketAll({.Page = 1, .Type = List::Applied}));
  co_await DialogManager::ChangeScreen<EventsConfirmApplicationSuccessDialogPresenter>(tickets.at(index).Application);
}

Task<> OpenTicket() {
  // No Type is given here, unlike in OpenApplication, so the request goes out with the default
  // one. The last joined ticket is shown, which needs a list that isn't empty.
  const auto tickets = JoinTickets(co_await RequestTicketAll({.Page = 1}));
  co_await DialogManager::ChangeScreen<EventsWinTicketDialogPresenter>(
      {.Ticket = tickets.back(), .MemberId = AppModel().User->pseudonym});
}

const Samples kSamples{
    {"EventsTopDialogView", OpenEventsTopDialog},
    {"EventsInfoDialogView", [] { return OpenEventsInfoDialog({.eventId = kTour}); }},
    {"EventsInfoDialogView/unscheduled", [] { return OpenEventsInfoDialog({.eventId = 8}); }},
    {"EventsSelectSheetsDialogView", OpenSelection},
    {"EventsSelectSheetsDialogView/broken", OpenBrokenSelection},
    {"EventsConfirmApplicationDialogView", OpenConfirmation},
    {"EventsConfirmApplicationDialogView/broken", OpenBrokenConfirmation},
    {"EventsConfirmApplicationSuccessDialogView", [] { return OpenApplication(0); }},
    {"EventsConfirmApplicationSuccessDialogView/first-come", [] { return OpenApplication(1); }},
    {"EventsWinTicketDialogView", OpenTicket},
    {"EventsPossessionTicketDialogView",
     [] { return DialogManager::ChangeScreen<EventsPossessionTicketDialogPresenter>(); }},
    {"EventsUsedTicketDialogView", [] { return DialogManager::ChangeScreen<EventsUsedTicketDialogPresenter>(); }},
    {"EventsApplicationStatusHistoryDialogView",
     [] { return DialogManager::ChangeScreen<EventsApplicationStatusHistoryDialogPresenter>(); }}};

}  // namespace
}  // namespace korvel::drive
