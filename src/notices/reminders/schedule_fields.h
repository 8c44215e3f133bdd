#pragma once

#include "platform/text/date_time.h"
#include "platform/ui/input_field.h"

namespace korvel::notices {

// `moment` with one part replaced by what was typed: "2025", "0602" for 2 June, "0905" for 9:05. Nothing when the text
// has another form, or there is no such moment.
std::optional<DateTime> WithYear(DateTime moment, const QString& text);
std::optional<DateTime> WithDate(DateTime moment, const QString& text);
std::optional<DateTime> WithTime(DateTime moment, const QString& text);

// The four inputs of a reminder.
class ScheduleFields : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(InputField, scheduleMessageInputField)
  TEMPLATE_FIELD(InputField, scheduleYearInputField)
  TEMPLATE_FIELD(InputField, scheduleDateInputField)
  TEMPLATE_FIELD(InputField, scheduleTimeInputField)

 public:
  // Shows `moment`, except in a field that is being typed in.
  void SetDateTimeText(DateTime moment);
  DateTime Moment() const { return moment_; }

  // The typing of a year, date or time has ended: the moment that it makes, or nothing for a bad input. The fields
  // show the earlier moment again until they are given the new one.
  Event<std::optional<DateTime>> OnEditMoment;

 protected:
  void OnCreated() override;

 private:
  DateTime moment_;
};

}  // namespace korvel::notices
