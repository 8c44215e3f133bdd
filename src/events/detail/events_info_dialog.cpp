/*
 * Loads one event with its venues, ticket groups and tickets, shows it, and starts an application
 * from a row of its schedule. The model indexes the answer's records by id and joins them again
 * for display and for the next dialog. A row reports its group's id to `Apply`, which hands
 * `SelectionFor`'s result to the sheets dialog. The official site opens only after the user has
 * confirmed.
 */
#include "events/detail/events_info_dialog.h"

#include "api/api_request_manager.h"
#include "api/bodies/events.h"
#include "app/main_scene_model.h"
#include "framework/device/log_utility.h"
#include "framework/device/url_parameter_utility.h"
#include "framework/services/loading/loading_service.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/open_outside.h"
#include "framework/shared/refusal.h"

namespace korvel::events {
namespace {

// The greatest label height at which a text does not yet count as long.
constexpr qreal kTallestWholeText = 154.2;

}  // namespace

Task<> OpenEventsInfoDialog(EventsInfoAddendum addendum) {
  return DialogManager::ChangeScreen<EventsInfoDialogPresenter>(addendum);
}

void EventsInfoModel::SetupModel(const EventsInfoRequestData& requestData) {
  const auto& result = requestData.result;
  event = result.event;
  for (const auto& venue : result.venues) venues.Add(venue.id, venue);
  for (const auto& group : result.ticket_groups) ticketGroups.Add(group.id, group);
  for (const auto& ticket : result.tickets) tickets.Add(ticket.id, ticket);
  // Keyed by the master ticket's id, not the user's own ticket id, so that the keys can be
  // compared with those in `tickets`.
  for (const auto& ticket : result.user_tickets) userTickets.Add(ticket.master_ticket_id, ticket);
}

QString EventsInfoModel::VenueOf(const TicketGroupRecord& group) const {
  const VenueRecord* venue = venues.Find(group.master_venue_id);
  // A group may name a venue that the answer does not hold; the venue is then shown as empty.
  return venue ? venue->name : QString();
}

bool EventsInfoModel::Offers(int reserveType) const {
  return std::ranges::any_of(ticketGroups, [=](const auto& entry) { return entry.second.reserve_type == reserveType; });
}

EventsSelectSheetsAddendum EventsInfoModel::SelectionFor(const TicketGroupRecord& group) const {
  // Two notices travel on: the event's becomes `Notice`, the group's becomes `Terms`. Price, sheet
  // limit and dates come from the group, not from the event.
  EventsSelectSheetsAddendum selection{
      .Event = {.EventId = event.id,
                .ReserveType = group.reserve_type,
                .LotteryAnnounceDate = group.announcement_date,
                .Date = group.ticket_start_date,
                .Venue = VenueOf(group),
                .Price = group.price,
                .MaxSheets = group.max,
                .Notice = event.notice,
                .Terms = group.notice},
      .TicketGroup = {
          .Name = group.name, .StartDate = group.start_date, .EndDate = group.end_date, .Detail = group.detail}};
  for (const auto& [id, ticket] : tickets) {
    // Keeps only this group's performances. If none is left, the sheets dialog disables its time
    // dropdown and cannot apply.
    if (ticket.master_group_id != group.id) continue;
    selection.Tickets.push_back({.TicketId = id,
                                 .TicketName = ticket.name,
                                 .EnterDate = ticket.enter_date,
                                 .PlayDate = ticket.play_date,
                                 .EndDate = ticket.end_date});
  }
  // Not narrowed to the group, which does no harm to the check: `HasApplied` looks for one exact
  // ticket id. The keys are master ticket ids, the same kind as `TicketId` above.
  for (const auto& [id, held] : userTickets) selection.UserTicketIds.push_back(id);
  return selection;
}

void EventsFoldingText::OnCreated() {
  RegisterClickListener(foldButton, this, [this] {
    // Flipped first, so the trigger below names the state being entered: the first tap on a closed
    // text sends "Expand".
    isOpen = !isOpen;
    fold->animator->SetTrigger(isOpen ? "Expand" : "Collapse");
  });
}

void EventsFoldingText::SetText(const QString& text) {
  label->SetText(text);
  // Measured after the text is set, since the height depends on it. A height of exactly 154.2 is
  // not long.
  isLong = label->PreferredHeight() > kTallestWholeText;
}

void EventsInfoDialogView::ShowEvent(const EventRecord& event) {
  titleText->SetText(event.name);
  ShowServerPicture(eventImage, event.img_url);
  dateText->SetText(event.date_text);
  saleText->SetText(event.vendor);
  otherText->SetText(event.others);
  officialSiteText->SetText(event.official_site);
  detail->SetText(event.detail);
  notice->SetText(event.notice);
}

void EventsInfoDialogView::SetLotteryFirst(bool lottery, bool first) {
  // The marks are independent: an event with groups of both kinds shows both.
  lotteryMark->setVisible(lottery);
  firstComeMark->setVisible(first);
}

Task<> EventsInfoDialogPresenter::Init() {
  // A local of the coroutine, so it is held until `Init` ends, also when the request throws.
  const auto overlay = ForceLoading(LoadingType::Downloading);
  // An exception here skips `SetupView`, and the base presenter then marks the page as failed
  // instead of filled.
  model_.SetupModel(co_await Accepted(
      Api().Request<EventsInfoRequestData>(ApiPaths::EventsDetail, EventsInfoFormData{.Id = addendum->eventId})));
  SetupView();
  RegisterClickListener(view->officialSiteButton, this, &EventsInfoDialogPresenter::OnOpenInBrowser);
}

void EventsInfoDialogPresenter::SetupView() {
  view->ShowEvent(model_.event);
  view->SetLotteryFirst(model_.Offers(ReserveType::Lot), model_.Offers(ReserveType::FirstCome));
  view->hasSchedule = !model_.ticketGroups.empty();
  // One row for each group. The row sends back only the group's id, so `Apply` looks the group up
  // in the same map.
  for (const auto& [id, group] : model_.ticketGroups) {
    const auto row = view->schedule->AddItem();
    row->Show(group, model_.VenueOf(group));
    row->OnApplyEvent.Subscribe(this, &EventsInfoDialogPresenter::Apply);
  }
}

void EventsInfoDialogPresenter::Apply(int ticketGroupId) {
  LogUtility::Log(Format("チケットグループID: {0}", ticketGroupId));
  // The selection is built anew for each tap and returned by value, so choices made in the sheets
  // dialog do not change this model.
  DialogManager::ChangeScreen<EventsSelectSheetsDialogPresenter>(
      model_.SelectionFor(model_.ticketGroups[ticketGroupId]));
}

Task<> EventsInfoDialogPresenter::OnOpenInBrowser() const {
  const QString url = model_.event.official_site;
  // Looked up by the plain address, before `SetParameter` is applied to it. The question shows the
  // site's name if it is known, otherwise the address itself.
  const QString* name = AppModel().groupSites.Find(url);
  if (co_await ConfirmOpenOutside(UrlParameterUtility::SetParameter(url), name ? *name : url)) {
    // Logged only when the user has agreed to leave the app.
    LogUtility::Print(this, "OnOpenInBrowser", "loading to browser URL '" + url + "'");
  }
}

}  // namespace korvel::events
