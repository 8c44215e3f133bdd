#pragma once

#include "api/form_data.h"

// Bodies of the "/events/" calls.
namespace korvel::api {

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
