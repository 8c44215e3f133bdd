#pragma once

#include "api/records/common.h"

// Answers of the "/events/" calls.
namespace korvel::api {

struct EventsCancelApplicationRequestData : IRequestDataBase {
  struct ClearMissions : ClearMissionsRequestData {
    int before_rank_division = 0;
    int after_rank_division = 0;
    JSON_FIELDS_AFTER(ClearMissionsRequestData, ClearMissions, before_rank_division, after_rank_division)
  };

  struct EventsCancelApplicationResultData {
    int result_status = 0;
    QString result;
    std::vector<ClearMissions> clear_missions;
    bool is_mission_reward = false;
    JSON_FIELDS(EventsCancelApplicationResultData, result_status, result, clear_missions, is_mission_reward)
  };

  EventsCancelApplicationResultData result;
  JSON_FIELDS_AFTER(IRequestDataBase, EventsCancelApplicationRequestData, result)
};

// An event as the unused seat-selection answer gives it.
struct EventSummary {
  int id = 0;
  QString start_date;
  QString end_date;
  QString name;
  QString img_url;
  QString overview;
  QString detail;
  QString date_text;
  QString vendor;
  QString official_site;
  QString notice;
  JSON_FIELDS(EventSummary, id, start_date, end_date, name, img_url, overview, detail, date_text, vendor, official_site,
              notice)
};

// An event as the answers in use give it.
struct EventRecord : EventSummary {
  QString others;
  JSON_FIELDS_AFTER(EventSummary, EventRecord, others)
};

// Tickets that are applied for on the same terms.
struct TicketGroupRecord {
  int id = 0;
  int master_event_id = 0;
  QString start_date;  // Applications open.
  QString end_date;
  QString ticket_start_date;  // The day of the show.
  QString ticket_end_date;
  QString announcement_date;
  int master_venue_id = 0;
  int paid_type = 0;
  int reserve_type = 0;  // 0 first come, 1 lottery.
  int price = 0;
  int max = 0;  // Most seats per application.
  QString name;
  QString img_url;
  QString detail;
  QString notice;
  bool can_application = false;
  JSON_FIELDS(TicketGroupRecord, id, master_event_id, start_date, end_date, ticket_start_date, ticket_end_date,
              announcement_date, master_venue_id, paid_type, reserve_type, price, max, name, img_url, detail, notice,
              can_application)
};

// One performance. The answers differ in what they call the id of its group.
struct TicketRecord {
  int id = 0;
  QString name;
  QString detail;
  QString notice;
  QString img_url;
  QString start_date;
  QString enter_date;
  QString play_date;
  QString end_date;
  JSON_FIELDS(TicketRecord, id, name, detail, notice, img_url, start_date, enter_date, play_date, end_date)
};

struct EventTicketRecord : TicketRecord {
  int master_group_id = 0;
  JSON_FIELDS_AFTER(TicketRecord, EventTicketRecord, master_group_id)
};

struct VenueRecord {
  int id = 0;
  QString name;
  QString detail;
  QString location_url;
  int capacity = 0;
  JSON_FIELDS(VenueRecord, id, name, detail, location_url, capacity)
};

// A user's application for a ticket.
struct UserTicketRecord {
  QString ticket_id;
  int master_ticket_id = 0;
  QString start_date;
  QString enter_date;
  QString play_date;
  QString end_date;
  QString options;
  int num = 0;                 // Seats.
  int application_status = 0;  // -1 unknown, 0 undecided, 1 won, 2 lost.
  QString application_date;
  QString entered_date;
  bool is_check = false;  // False marks the ticket as new.
  QString venue_name;
  QString venue_detail;
  QString venue_location_url;
  JSON_FIELDS(UserTicketRecord, ticket_id, master_ticket_id, start_date, enter_date, play_date, end_date, options, num,
              application_status, application_date, entered_date, is_check, venue_name, venue_detail,
              venue_location_url)
};

struct EventsInfoRequestData : IRequestDataBase {
  using Event = EventRecord;
  using Ticketgroups = TicketGroupRecord;
  using Tickets = EventTicketRecord;
  using Venues = VenueRecord;
  using Usertickets = UserTicketRecord;

  struct EventsInfoResultData {
    Event event;
    std::vector<Ticketgroups> ticket_groups;
    std::vector<Tickets> tickets;
    std::vector<Venues> venues;
    std::vector<Usertickets> user_tickets;
    JSON_FIELDS(EventsInfoResultData, event, ticket_groups, tickets, venues, user_tickets)
  };

  EventsInfoResultData result;
  JSON_FIELDS_AFTER(IRequestDataBase, EventsInfoRequestData, result)
};

using TicketExecuteResultData = NoResponseResultData;
using TicketExecuteRequestData = ApiAnswer<TicketExecuteResultData>;

struct ListedUserTicketRecord : UserTicketRecord {
  bool enabled = false;
  JSON_FIELDS_AFTER(UserTicketRecord, ListedUserTicketRecord, enabled)
};

struct EventsTopRequestData : IRequestDataBase {
  using Tickets = EventTicketRecord;
  using UserTickets = ListedUserTicketRecord;
  using TicketGroups = TicketGroupRecord;

  struct Events : EventRecord {
    QString thumbnail_img_url;
    JSON_FIELDS_AFTER(EventRecord, Events, thumbnail_img_url)
  };

  struct EventsTopResultData {
    std::vector<Events> events;
    std::vector<Tickets> tickets;
    std::vector<UserTickets> user_tickets;
    std::vector<TicketGroups> ticket_groups;
    int page = 0;
    int max = 0;
    int win_ticket_num = 0;
    int used_ticket_num = 0;
    int application_ticket_num = 0;
    JSON_FIELDS(EventsTopResultData, events, tickets, user_tickets, ticket_groups, page, max, win_ticket_num,
                used_ticket_num, application_ticket_num)
  };

  EventsTopResultData result;
  JSON_FIELDS_AFTER(IRequestDataBase, EventsTopRequestData, result)
};

struct EventsTicketAllRequestData : IRequestDataBase {
  using UserTickets = ListedUserTicketRecord;
  using TicketGroups = TicketGroupRecord;
  using EventData = EventRecord;

  struct Tickets : TicketRecord {
    int master_ticket_group_id = 0;
    JSON_FIELDS_AFTER(TicketRecord, Tickets, master_ticket_group_id)
  };

  struct EventsTicketAllResultData {
    std::vector<Tickets> tickets;
    std::vector<UserTickets> user_tickets;
    std::vector<TicketGroups> ticket_groups;
    std::vector<EventData> events;
    int page = 0;
    int max = 0;
    int win_ticket_num = 0;
    int used_ticket_num = 0;
    JSON_FIELDS(EventsTicketAllResultData, tickets, user_tickets, ticket_groups, events, page, max, win_ticket_num,
                used_ticket_num)
  };

  EventsTicketAllResultData result;
  JSON_FIELDS_AFTER(IRequestDataBase, EventsTicketAllRequestData, result)
};

struct EventsSelectSheetsRequestData : IRequestDataBase {
  using EventData = EventSummary;
  using TicketGroupData = TicketGroupRecord;
  using VenuesData = VenueRecord;

  struct TicketData {
    int id = 0;
    int master_group_id = 0;
    QString name;
    QString img_url;
    QString use_date;
    QString open_date;
    QString limited_date;
    JSON_FIELDS(TicketData, id, master_group_id, name, img_url, use_date, open_date, limited_date)
  };

  struct EventsSelectSheetsResultData {
    EventData event;
    std::vector<TicketGroupData> ticket_groups;
    std::vector<TicketData> tickets;
    std::vector<VenuesData> venues;
    JSON_FIELDS(EventsSelectSheetsResultData, event, ticket_groups, tickets, venues)
  };

  EventsSelectSheetsResultData result;
  JSON_FIELDS_AFTER(IRequestDataBase, EventsSelectSheetsRequestData, result)
};

}  // namespace korvel::api
