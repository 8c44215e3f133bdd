/*
 * Carries out the steps that work as finger and keys, and those that check what is on screen. A
 * step with a target hands `WaitFor` a closure that returns an empty text once the state is right
 * and otherwise the reason why not, looking the items up afresh each time because the scene may
 * replace them. `Aim` is the common way from a target to a point that can be pressed, and scrolls
 * where needed; the `touch` steps go round it and press a place as it is. The table at the end
 * ties each written form to its function.
 */
#include <QKeySequence>

#include "drive/session.h"
#include "drive/target.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

// What a finger and the keys do, and what the eye sees.
namespace korvel::drive {
namespace {

// Bounds the reading in `Reveal`: 60 moves of 0.8 of the list's height are 48 heights. A list that
// grows while it is scrolled would otherwise never reach its end.
constexpr int kMostScreenfuls = 60;

QString WhyUnseen(const Target& target) {
  return target.Written() + (target.Find().empty() ? " is not shown" : " is off screen (`reveal` scrolls to it)");
}

// Closed, or in the first moment of the screen or dialog that holds it, before the user can have seen it.
bool IsGated(const Ref<Item>& item) {
  // The item may be the button or something inside it, such as its label.
  const auto button = item.As<Button>() ? item.As<Button>() : Ancestor<Button>(item);
  // `interactable` that is set while `IsInteractable()` says no means closed for now. A button
  // whose `interactable` is off does not count as gated, so waiting does not hang on it.
  return (button && button->interactable && !button->IsInteractable()) || !Pointer::HasBeenSeen(item.Get());
}

// "by Button in StartView": what a press at `position` lands on, and the views around it.
QString WhatLiesAt(QPointF position) {
  QString views;
  for (Item* item = Pointer::HitTest(position).Get(); item; item = item->parentItem()) {
    if (qobject_cast<Node*>(item)) views += (views.isEmpty() ? "by " : " in ") + ClassName(*item->metaObject());
  }
  return views.isEmpty() ? "by nothing" : views;
}

QString WhyUntouchable(const Target& target) {
  const Items items = target.FindOnScreen();
  if (items.empty()) return target.Written() + (target.Find().empty() ? " is not shown" : " is off screen");
  // The item can be reached, so of the two conditions in `FirstTouchPoint` only the gate is left
  // as the reason.
  if (TouchPoint(items.front())) return target.Written() + " does not answer: the button gate is closed";
  return target.Written() + " is covered " + WhatLiesAt(MiddleOnScreen(*items.front()));
}

// Goes through all matches in reading order, so a covered or gated first one does not hide a later
// one that answers.
std::optional<QPointF> FirstTouchPoint(const Target& target) {
  for (const Ref<Item>& item : target.Find()) {
    if (const auto point = TouchPoint(item); point && !IsGated(item)) return point;
  }
  return std::nullopt;
}

// Waits until the target answers a finger, scrolling to it if need be. Right after `nowait` it takes the target as it
// is.
QPointF Aim(Session& session, const QString& written) {
  const Target target(written);
  // In a hurry neither the gate nor a cover delays the press: without a reachable point it goes to
  // the middle and lands on whatever is there. If nothing is on screen, the usual wait follows.
  if (const Items items = target.FindOnScreen(); session.IsHurried() && !items.empty()) {
    return TouchPoint(items.front()).value_or(MiddleOnScreen(*items.front()));
  }
  std::optional<QPointF> point;
  session.WaitFor([&] {
    if ((point = FirstTouchPoint(target))) return QString();
    // Scrolls only if no point can be reached. A target that is merely gated stays where it is and
    // is waited for.
    if (const Items items = target.Find(); !items.empty() && !TouchPoint(items.front())) ScrollIntoView(items.front());
    return WhyUntouchable(target);
  });
  // Relies on `WaitFor` coming back only after the closure returned an empty text, which happens
  // just when `point` is set.
  return *point;
}

QPointF Distance(const Words& words, int index) { return {words.Number(index), words.Number(index + 1)}; }

void Tap(Session& session, const Words& words) { session.finger.Tap(Aim(session, words.Raw(0))); }

// Taps at `point` at once. After "on", the press must land on that target or within it: the control that a tap by
// place and time met what it was meant to meet.
void TouchAt(Session& session, QPointF point, const Words& rest) {
  if (rest.Count() > 0 && (rest.Raw(0) != "on" || rest.Count() != 2)) throw BadStep("after the place comes on T");
  if (rest.Count() > 0) {
    const Item* hit = Pointer::HitTest(point).Get();
    const Items meant = Target(rest.Raw(1)).FindOnScreen();
    // The hit is usually a deeper item than the one named, so an ancestor of it counts as well. A
    // press that meets nothing satisfies no target.
    const auto holds = [hit](const Ref<Item>& item) { return hit && (item.Get() == hit || item->isAncestorOf(hit)); };
    if (std::ranges::none_of(meant, holds)) throw Error("the press is taken " + WhatLiesAt(point));
  }
  session.finger.Tap(point);
}

void Touch(Session& session, const Words& words) {
  const Target target(words.Raw(0));
  // Waits only for the target to be on screen. Unlike `Tap`, it neither scrolls nor asks about the
  // gate or a cover, so that `on T` can tell what took the press.
  session.WaitFor([&] { return target.FindOnScreen().empty() ? WhyUnseen(target) : ""; });
  TouchAt(session, MiddleOnScreen(*target.FindOnScreen().front()), words.From(1));
}

void TouchPlace(Session& session, const Words& words) {
  TouchAt(session, {words.Number(0), words.Number(1)}, words.From(2));
}

void Where(Session& session, const Words& words) {
  const Target target(words.Raw(0));
  session.WaitFor([&] { return target.FindOnScreen().empty() ? WhyUnseen(target) : ""; });
  const QPointF middle = MiddleOnScreen(*target.FindOnScreen().front());
  printf("%.1f %.1f\n", middle.x(), middle.y());
  // Output into a pipe is held in a buffer, and a reader that waits for the place would not get it
  // yet.
  fflush(stdout);
}

void Hold(Session& session, const Words& words) {
  const double ms = words.Number(1);
  const QPointF distance = words.Count() > 2 ? Distance(words, 2) : QPointF();
  session.finger.Press(Aim(session, words.Raw(0)));
  session.finger.Rest(ms);
  // The slide belongs to the same press, and the rest after it lets the finger stand still before
  // it lifts. Without DX and DY the distance is null and the press ends where it began.
  if (!distance.isNull()) {
    session.finger.Slide(distance);
    session.finger.Rest(300);
  }
  session.finger.Release();
}

void Drag(Session& session, const Words& words) {
  const QPointF distance = Distance(words, 1);
  session.finger.Drag(Aim(session, words.Raw(0)), distance, words.Number(3, 300));
}

void Fling(Session& session, const Words& words) {
  const QPointF distance = Distance(words, 1);
  session.finger.Fling(Aim(session, words.Raw(0)), distance);
}

void Wheel(Session& session, const Words& words) {
  const double notches = words.Number(1);
  session.finger.Wheel(Aim(session, words.Raw(0)), notches);
}

void Type(Session& session, const Words& words) {
  Tap(session, words);
  // Editing may begin only in the frames after the tap, so the check must not come before them.
  session.frames.Settle();
  const auto fields = Descendants<InputField>(&WholeWindow());
  // Any field in the window will do, since the target may be a label or a view whose tap passes
  // the focus on.
  if (std::ranges::none_of(fields, [](const auto& field) { return field->IsEditing(); })) {
    throw Error(words.Raw(0) + " does not take typing");
  }
  TypeOverFocused(words.Rest(1));
}

void Key(Session&, const Words& words) {
  // Only the first combination is used: `Ctrl+A` gives the key A with the Control modifier.
  const QKeyCombination key = QKeySequence::fromString(words.Text(0))[0];
  if (key.key() == Qt::Key_unknown) throw BadStep("there is no key " + words.Text(0));
  PressKey(key.key(), key.keyboardModifiers());
}

// The tallest vertical list that a finger could move.
Ref<ScrollView> FrontList() {
  Ref<ScrollView> tallest;
  for (const Ref<Item>& item : ShownUnder(WholeWindow())) {
    const auto view = item.As<ScrollView>();
    // With `>=` the later of two equally tall lists wins. The demand for a touch point leaves out
    // lists that are covered, for instance by a dialog.
    if (view && view->vertical && (!tallest || view->height() >= tallest->height()) && TouchPoint(view)) tallest = view;
  }
  return tallest;
}

// The rows of a long list exist only near the viewport, so it is read downwards until the target turns up.
void Reveal(Session& session, const Words& words) {
  const Target target(words.Raw(0));
  for (int screenful = 0; screenful < kMostScreenfuls && target.Find().empty(); ++screenful) {
    const auto list = FrontList();
    if (!list || list->Offset().y() >= list->MaxOffset().y()) break;
    // Moves of 0.8 overlap by a fifth, so that a row cut at one edge turns up whole. With a height
    // of 500 and an end at 900 the offsets are 400, 800 and 900, after which the loop stops.
    list->SetOffset({list->Offset().x(), std::min(list->MaxOffset().y(), list->Offset().y() + list->height() * 0.8)});
    // Rows for the new offset have to be made before `Find` is asked again.
    session.frames.Settle();
  }
  // Also covers a target that was there from the start or that appears only after the reading has
  // ended.
  session.WaitFor([&] {
    if (const Items items = target.Find(); !items.empty()) ScrollIntoView(items.front());
    return target.FindOnScreen().empty() ? WhyUntouchable(target) : "";
  });
}

// Waits until `read` gives a text that `fits`, for one of the target's items on screen.
void WaitForReading(Session& session, const Target& target, const std::function<QString(Item&)>& read,
                    const std::function<bool(const QString&)>& fits) {
  session.WaitFor([&]() -> QString {
    QStringList readings;
    for (const Ref<Item>& item : target.FindOnScreen()) readings << read(*item);
    // One fitting item is enough, even if others on screen read differently.
    if (std::ranges::any_of(readings, fits)) return {};
    return readings.isEmpty() ? WhyUnseen(target) : "it has \"" + readings.join("\", \"").left(400) + '"';
  });
}

void See(Session& session, const Words& words) {
  // An empty TEXT is contained in every reading, so being on screen then suffices.
  WaitForReading(session, Target(words.Raw(0)), ShownText,
                 [&](const QString& text) { return text.contains(words.Rest(1)); });
}

void Reads(Session& session, const Words& words) {
  // `ReadingOrder` gives letters without blanks, so the wanted text loses its own: `ab cd` is
  // sought as `abcd`. Its lines stay parted by a line break, so a text that runs over two lines is
  // not found.
  WaitForReading(session, Target(words.Raw(0)), ReadingOrder,
                 [&](const QString& text) { return text.contains(QString(words.Rest(1)).remove(u' ')); });
}

void Is(Session& session, const Words& words) {
  // Compares the value's text form as a whole, so a flag is written `true` or `false`. A property
  // that the item lacks is an error in the step, which no waiting would mend.
  const auto read = [name = words.Text(1)](Item& item) {
    const QVariant value = item.property(name.toUtf8());
    if (!value.isValid()) throw BadStep(ClassName(*item.metaObject()) + " has no property " + name);
    return value.toString();
  };
  WaitForReading(session, Target(words.Raw(0)), read, [&](const QString& value) { return value == words.Rest(2); });
}

void Gone(Session& session, const Words& words) {
  const Target target(words.Raw(0));
  // Asks about the screen only: an item that was scrolled out of view counts as gone too.
  session.WaitFor([&] { return target.FindOnScreen().empty() ? "" : target.Written() + " is still shown"; });
}

void Count(Session& session, const Words& words) {
  const Target target(words.Raw(0));
  session.WaitFor([&, wanted = words.Number(1)] {
    // Uses `Find`, so matches off screen count, but rows that a virtual list has not made do not.
    const auto count = static_cast<double>(target.Find().size());
    return count == wanted ? "" : QString("there are %1").arg(count);
  });
}

// The functions count words from behind the fixed ones: in `touch at X Y on T`, X is word 0 and
// `on` is word 2.
const Steps kSteps{
    {"tap T", StepKind::Acts, Tap},
    {"touch at X Y [on T]", StepKind::Acts, TouchPlace},
    {"touch T [on T]", StepKind::Acts, Touch},
    {"where T", StepKind::Looks, Where},
    {"hold T MS [DX DY]", StepKind::Acts, Hold},
    {"drag T DX DY [MS]", StepKind::Acts, Drag},
    {"fling T DX DY", StepKind::Acts, Fling},
    {"wheel T NOTCHES", StepKind::Acts, Wheel},
    {"type T TEXT ...", StepKind::Acts, Type},
    {"key NAME", StepKind::Acts, Key},
    {"back", StepKind::Acts, [](Session&, const Words&) { PressKey(Qt::Key_Escape); }},
    {"reveal T", StepKind::Acts, Reveal},
    {"see T [TEXT ...]", StepKind::Looks, See},
    {"reads T TEXT ...", StepKind::Looks, Reads},
    {"is T PROPERTY VALUE ...", StepKind::Looks, Is},
    {"gone T", StepKind::Looks, Gone},
    {"count T N", StepKind::Looks, Count},
};

}  // namespace
}  // namespace korvel::drive
