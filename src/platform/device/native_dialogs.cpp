/*
 * Builds the phone's date and time pickers, its yes/no question and its share sheet on one modal,
 * `DeviceSheet::Ask`, whose answer is read as an index into the `choices` given. A picker is a set
 * of dials over one shared `DateTime`: a turn replaces the value and the dials redraw from it, so
 * a turned month also reaches the day dial. Each request is noted in the device state before its
 * sheet is asked for.
 */
#include "platform/device/native_dialogs.h"

#include "platform/device/device_sheet.h"
#include "platform/device/device_state.h"

namespace korvel::platform {
namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;

void Note(const QString& line) { detail::DeviceState::Current().Note(line); }

// The steps from `value` to where a dial of `count` values, counted from 0, stands after `steps`.
int Wrapped(int value, int steps, int count) { return ((value + steps) % count + count) % count - value; }

// A dial changes its own field only.
struct Dial {
  const char* pattern;
  DateTime (*turn)(DateTime, int steps);
};

// The year stops at the ends of its range, while month and day wrap without a carry: December (11)
// turned by 1 gives 12 % 12 - 11 = -11 months, January of the same year.
const std::vector<Dial> kDateDials = {
    {"yyyy年", [](DateTime at,
                  int steps) { return at.AddYears(std::clamp(at.Year() + steps, kFirstYear, kLastYear) - at.Year()); }},
    {"M月", [](DateTime at, int steps) { return at.AddMonths(Wrapped(at.Month() - 1, steps, 12)); }},
    {"d日", [](DateTime at, int steps) { return at.AddDays(Wrapped(at.Day() - 1, steps, at.DaysInMonth())); }},
};

const std::vector<Dial> kTimeDials = {
    {"H時", [](DateTime at, int steps) { return at.AddHours(Wrapped(at.Hour(), steps, 24)); }},
    {"mm分", [](DateTime at, int steps) { return at.AddMinutes(Wrapped(at.Minute(), steps, 60)); }},
};

void AddDial(const Ref<Item>& area, Dial dial, const std::shared_ptr<Observed<DateTime>>& picked) {
  const Ref<SheetDial> view = GetTemplate<SheetDial>().Instantiate(area);
  view->OnTurned.Subscribe(view, [dial, picked](int steps) { picked->Set(dial.turn(picked->Get(), steps)); });
  picked->Subscribe(view, [view, dial](DateTime at) {
    // A turn that changes nothing marks the end of a dial: in 2100 the year cannot go up, so the
    // place after it stays blank.
    const auto neighbour = [&](int steps) {
      const DateTime turned = dial.turn(at, steps);
      return turned == at ? QString() : turned.ToString(dial.pattern);
    };
    view->previous = neighbour(-1);
    view->current = at.ToString(dial.pattern);
    view->next = neighbour(1);
  });
}

Task<std::optional<DateTime>> Pick(QString title, std::vector<Dial> dials, DateTime initial) {
  Note("picker " + initial.ToString());
  const auto picked = std::make_shared<Observed<DateTime>>(initial);
  // Capturing by reference is enough: the locals live in the coroutine's frame, which stays while
  // the sheet is awaited.
  const auto addDials = [&](const Ref<Item>& area) {
    for (const Dial& dial : dials) AddDial(area, dial, picked);
  };
  const auto choice =
      co_await DeviceSheet::Ask({.title = title, .choices = {"キャンセル", "OK"}, .addDials = addDials});
  co_return choice == 1 ? std::optional(picked->Get()) : std::nullopt;
}

}  // namespace

Task<bool> NativeDialog::Confirm(QString message, QString yesLabel, QString noLabel) {
  Note("dialog " + message);
  co_return co_await DeviceSheet::Ask({.message = message, .choices = {noLabel, yesLabel}}) == 1;
}

Task<std::optional<DateTime>> NativeDialog::PickDate(DateTime initial) {
  return Pick("日付を選択", kDateDials, initial);
}

Task<std::optional<DateTime>> NativeDialog::PickTime(DateTime initial) {
  return Pick("時刻を選択", kTimeDials, initial);
}

Task<bool> ShareSheet::Share(QString text, QString url) {
  const QString whole = url.isEmpty() ? text : text + ' ' + url;
  Note("share " + whole);
  const auto choice = co_await DeviceSheet::Ask({.icon = "share",
                                                 .title = "共有",
                                                 .message = whole,
                                                 .choices = {"コピーして共有", "キャンセル"},
                                                 .stacked = true,
                                                 .atBottom = true});
  // Sharing stands first here, so 0 is the consent, unlike the 1 of the other dialogs.
  if (choice == 0) Clipboard::SetText(whole);
  co_return choice == 0;
}

}  // namespace korvel::platform
