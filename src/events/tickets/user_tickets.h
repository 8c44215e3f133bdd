#pragma once

#include "api/bodies/events.h"
#include "api/records/events.h"
#include "framework/shared/rows.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

namespace korvel::events {

// A ticket group as it joins a master ticket to its event: the server's record.
using TicketGroupModel = TicketGroupRecord;

// A user's ticket, joined with its master ticket and its event.
struct TicketModel {
  // The master ticket's detail, or else the user's own options.
  QString Options() const { return MasterTicketDetail.isEmpty() ? UserTicketOptions : MasterTicketDetail; }

  QString Id;
  int EventId = 0;
  QString Name;
  int UserTicketNum = 0;
  QString VenueName;
  QString VenueLocationUrl;
  QString VenueDetail;
  bool IsCheck = false;
  QString ImageUrl;
  QString EnterDate;
  QString PlayDate;
  QString Notice;
  QString TicketEntryDate;
  QString MasterTicketDetail;
  QString UserTicketOptions;
  QString MasterEnterDate;
};

// The tickets of one answer. One whose master ticket, group or event is not in the same answer is left out, as is one
// without a date line. `PlayDate` is the user ticket's on the events top, and the master ticket's in the lists.
std::vector<TicketModel> JoinTickets(const EventsTopRequestData& answer);
std::vector<TicketModel> JoinTickets(const EventsTicketAllRequestData& answer);

// None, and an error in the log, when a play date is missing.
std::optional<QString> DateLineOf(const TicketRecord& master, const UserTicketRecord& user);

Task<EventsTicketAllRequestData> RequestTicketAll(EventsTicketAllFormData form);

class EventsTopUserTicketItemView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, titleText)
  TEMPLATE_FIELD(Label, ticketTimeText)
  TEMPLATE_FIELD(Label, venuesNameText)
  TEMPLATE_FIELD(Label, optionsText)
  TEMPLATE_FIELD(Picture, ticketImage)
  TEMPLATE_FIELD(QQuickItem, newBadge)
  TEMPLATE_FIELD(Button, showButton)

 public:
  using Node::Node;
};

// Shows a ticket in its row, and opens it.
class EventsTopUserTicketsItemPresenter : public Pinned {
 public:
  // Appends a row for each ticket, made from the list's own row template or the shared one.
  static void AddUserTicket(const Ref<Item>& container, const std::vector<TicketModel>& tickets);
  static void AddUserTicket(const Ref<Item>& container, const Template<EventsTopUserTicketItemView>& rowTemplate,
                            const std::vector<TicketModel>& tickets);

  void Initialized(const TicketModel& model, const Ref<EventsTopUserTicketItemView>& view);

 private:
  void OnClickedUserTicket();

  TicketModel model_;
  Ref<EventsTopUserTicketItemView> view_;
};

}  // namespace korvel::events
