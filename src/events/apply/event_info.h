#pragma once

#include "events/common/events_dialog.h"

// What the dialogs of an application hand on to each other. Dates are the server's texts.
namespace korvel::events {

// The event, and the terms on which the chosen group is offered.
struct EventInfo {
  int EventId = 0;
  int ReserveType = 0;
  QString LotteryAnnounceDate;
  QString Date;
  QString Venue;
  // Of one ticket; 0 is free.
  int Price = 0;
  int MaxSheets = 0;
  QString Notice;
  QString Terms;
};

struct TicketGroupInfo {
  QString Name;
  // The application period.
  QString StartDate;
  QString EndDate;
  QString Detail;
};

// One performance.
struct TicketInfo {
  int TicketId = 0;
  QString TicketName;
  QString EnterDate;
  QString PlayDate;
  QString EndDate;
};

inline qint64 TotalPrice(int price, int sheets) { return static_cast<qint64>(price) * sheets; }

inline QString Money(const FormatArgument& sum) { return ToText(sum) + GetText("EventsConfirmApplication-PriceUnit"); }

// Empty for a kind that the app does not know.
inline QString ReceptionName(int reserveType) {
  if (reserveType == ReserveType::FirstCome) return GetText("EventApplicationReceptionNormal");
  return reserveType == ReserveType::Lot ? GetText("EventApplicationReceptionLottery") : QString();
}

}  // namespace korvel::events
