#pragma once

#include "api/form_data.h"

// Bodies of the "/events/" calls.
namespace korvel::api {

using EventsTopFormData = PageFormData;

// One page of one of the user's ticket lists.
struct EventsTicketAllFormData {
  enum class List { Owned, Used, Applied };
  // Only the applied tickets can be sorted.
  enum class Order { Application, Event };

  int Page = 0;
  List Type = List::Owned;
  Order SortType = Order::Application;
  FormSections GetFormData() const { return Form({{"page", Page}, {"type", Type}, {"sort_type", SortType}}); }
};

// Applies for `Num` seats of the ticket `Id`.
struct EventsExecuteFormData {
  int Id = 0;
  int Num = 0;
  FormSections GetFormData() const { return Form({{"id", Id}, {"num", Num}}); }
};

// The id is a ticket's.
using EventsCancelApplicationFormData = IdFormData;
// The id is an event's.
using EventsInfoFormData = IdFormData;
using EventsDetailFormData = IdFormData;

}  // namespace korvel::api
