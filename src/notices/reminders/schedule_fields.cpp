/*
 * Turns what is typed into a reminder's year, date or time field into a whole moment, and shows a
 * moment in those fields. `moment_` is the base for each edit: the typed digits replace one part
 * of it, and the result is raised for the owner to judge. It changes only through
 * `SetDateTimeText`.
 */
#include "notices/reminders/schedule_fields.h"

#include "platform/text/format.h"
#include "platform/text/text_table.h"

namespace korvel::notices {
namespace {

// Puts four digits in the place of `part` of the moment's own digits, and lets the calendar judge the result.
std::optional<DateTime> WithDigits(DateTime moment, const QString& part, const QString& digits) {
  static const QString pattern = "yyyyMMddHHmmss";
  // Another length would shift the digits behind it. In 20250602090542, "1114" for "MMdd" gives
  // 20251114090542, while "0230" fails to parse, as no such day exists.
  if (digits.size() != part.size()) return std::nullopt;
  return DateTime::ParseExact(moment.ToString(pattern).replace(pattern.indexOf(part), part.size(), digits), pattern);
}

}  // namespace

std::optional<DateTime> WithYear(DateTime moment, const QString& text) {
  // Pads a short year, "987" to "0987"; a longer text stays as it is and fails the length check.
  return WithDigits(moment, "yyyy", text.rightJustified(4, '0'));
}
std::optional<DateTime> WithDate(DateTime moment, const QString& text) { return WithDigits(moment, "MMdd", text); }
std::optional<DateTime> WithTime(DateTime moment, const QString& text) { return WithDigits(moment, "HHmm", text); }

void ScheduleFields::OnCreated() {
  const auto listen = [this](const Ref<InputField>& field, auto with) {
    field->OnEndEdit.Subscribe(this, [this, with](QString text) {
      // `ScheduleOptionView` returns early on a refused moment, so the typed digits are turned
      // back into a label here.
      SetDateTimeText(moment_);
      OnEditMoment.Raise(with(moment_, text));
    });
  };
  listen(scheduleYearInputField, WithYear);
  listen(scheduleDateInputField, WithDate);
  listen(scheduleTimeInputField, WithTime);
}

void ScheduleFields::SetDateTimeText(DateTime moment) {
  moment_ = moment;
  const auto show = [](const Ref<InputField>& field, const QString& text) {
    if (!field->IsEditing()) field->SetText(text);
  };
  show(scheduleYearInputField, ToText(moment.Year()));
  show(scheduleDateInputField, GetText("ReminderScheduleDateLabel", moment.Month(), moment.Day()));
  // The minute is passed as text to keep its leading zero, "05" instead of 5.
  show(scheduleTimeInputField, GetText("ReminderScheduleTimeLabel", moment.Hour(), moment.ToString("mm")));
}

}  // namespace korvel::notices
