/*
 * Watches the window's input ahead of Qt's own delivery and turns it into one gesture at a time,
 * told to the areas as calls. A press finds its targets by walking the item tree from the top
 * down, and stores them in the gesture; moves, the hold timer and the release then work on those
 * stored targets. A text input or web view that is hit keeps getting its events from Qt, until an
 * area around a text input takes the gesture over as a drag. Handlers may end or replace the
 * gesture while they run, so state is updated before they are told.
 */
#include "platform/ui/pointer.h"

#include <QCursor>
#include <QQuickWindow>

#include "platform/scene/scene.h"

namespace korvel::platform {
namespace {

// Qt reports 120 per notch of a common wheel, so an angle of 240 becomes 2 notches.
constexpr qreal kAnglePerNotch = 120;

using ItemTest = std::function<bool(Item&)>;

// At a scale of 1.5, the window position 300 is 200 units.
QPointF ToUnits(QPointF windowPosition) { return windowPosition / Scene::Instance().Scale(); }

// A read-only text does not count, so a press on it goes to what lies around or beneath it.
bool IsTextInput(const Item& item) {
  return (item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit")) && !item.property("readOnly").toBool();
}

bool IsWebView(const Item& item) { return item.inherits("QQuickWebEngineView"); }

bool IsNative(const Item* item) { return item && (IsTextInput(*item) || IsWebView(*item)); }

bool TakesInput(Item& item) { return qobject_cast<PointerArea*>(&item) || IsNative(&item); }

// Leaves tap blockers out, so that the search for drags and the wheel goes on to what they cover.
bool TakesMoreThanTaps(Item& item) { return TakesInput(item) && !qobject_cast<TapBlocker*>(&item); }

// Searches the children before the item itself, and returns the first that counts. A hidden or
// disabled item rules out its whole subtree. A child that sticks out of its parent is still found,
// unless the parent clips.
Item* TopmostUnder(Item& item, QPointF windowPosition, const ItemTest& counts) {
  if (!item.isVisible() || !item.isEnabled()) return nullptr;
  const bool isInside = item.contains(item.mapFromScene(windowPosition));
  if (item.clip() && !isInside) return nullptr;

  QList<Item*> children = item.childItems();
  // Among equal z the later sibling is painted on top. The stable sort keeps that order, and the
  // reverse walk meets the later one first.
  std::ranges::stable_sort(children, {}, &Item::z);
  for (auto child = children.crbegin(); child != children.crend(); ++child) {
    if (Item* found = TopmostUnder(**child, windowPosition, counts)) return found;
  }
  return isInside && counts(item) ? &item : nullptr;
}

Item* Topmost(QPointF position, const ItemTest& counts) {
  const Scene& scene = Scene::Instance();
  if (!scene.Root()->contains(position)) return nullptr;
  // The search starts at the window's content item rather than at the scene's root, so items
  // outside the root's subtree can be found too. It works in window coordinates, hence the scale.
  return TopmostUnder(*scene.Window().contentItem(), position * scene.Scale(), counts);
}

PointerArea* Innermost(Item* from, const std::function<bool(const PointerArea&)>& takes) {
  for (Item* item = from; item; item = item->parentItem()) {
    if (auto* area = qobject_cast<PointerArea*>(item); area && takes(*area)) return area;
  }
  return nullptr;
}

// A native item gets its press from Qt, so the areas around it are not pressed as well.
PointerArea* PressTarget(Item* hit) { return IsNative(hit) ? nullptr : Innermost(hit, &PointerArea::TakesPresses); }

const Node* SurfaceAround(const Item* item) {
  for (; item; item = item->parentItem()) {
    if (const auto* node = qobject_cast<const Node*>(item); node && node->InSightSinceMs()) return node;
  }
  return nullptr;
}

// A failing handler must not keep the other areas from hearing the rest of the gesture.
void Tell(const Ref<PointerArea>& area, void (PointerArea::*handler)(const PointerEvent&), PointerEvent event) {
  // An unset area is skipped, so callers need not check. The event is a copy, which stays the same
  // when a handler sets off another gesture.
  if (area) Guarded([&] { (area.Get()->*handler)(event); });
}

}  // namespace

QPointF PointerEvent::In(const Ref<Item>& item) const {
  return item->mapFromItem(Scene::Instance().Root().Get(), position);
}

PointerArea::PointerArea(QQuickItem* parent) : Node(parent) {
  // The first area brings the pointer to life.
  Pointer::Instance();
}

bool PointerArea::TakesDrags() const {
  return swallowsDrags || BeginDragEvent.HasHandlers() || DragEvent.HasHandlers() || EndDragEvent.HasHandlers();
}

InputBlocker::InputBlocker(QQuickItem* parent) : PointerArea(parent) {
  // Hovering is left to Qt, and must not reach a web page beneath.
  setAcceptHoverEvents(true);
  setCursor(Qt::ArrowCursor);
}

Ref<TapBlocker> TapBlocker::Over(const Ref<Item>& parent) {
  Item* covered = &*parent;
  auto* blocker = new TapBlocker(covered);
  // The blocker is the context of both connections, so they end with it.
  const auto fit = [blocker, covered] { blocker->setSize(covered->size()); };
  connect(covered, &Item::widthChanged, blocker, fit);
  connect(covered, &Item::heightChanged, blocker, fit);
  fit();
  blocker->setVisible(false);
  return blocker;
}

Pointer::Pointer(QObject* window) : QObject(window) { window->installEventFilter(this); }

Pointer& Pointer::Instance() {
  static QPointer<Pointer> current;
  // The pointer is a child of the window and is deleted with it. The `QPointer` is then null, and
  // the next call makes one for the current window.
  if (!current) current = new Pointer(&Scene::Instance().Window());
  return *current;
}

Ref<Item> Pointer::HitTest(QPointF position) { return Topmost(position, TakesInput); }

bool Pointer::Reaches(const Ref<Item>& target, QPointF position) {
  Item* wanted = &*target;
  const auto isLaidOver = [wanted](const Item& item) {
    return !TakesInput(*wanted) && item.inherits("korvel::platform::Button") && item.parentItem()->isAncestorOf(wanted);
  };
  // Finds the topmost item that is the target or could take the press from it. For a passive label
  // under a button that shares its parent, the button is skipped and the label is reached; under
  // an `InputBlocker` the blocker is found instead, and the answer is false.
  const Item* top =
      Topmost(position, [&](Item& item) { return &item == wanted || (TakesInput(item) && !isLaidOver(item)); });
  return top && (top == wanted || wanted->isAncestorOf(top));
}

bool Pointer::HasBeenSeen(const Item* area, std::optional<double> pressMs) {
  const Node* surface = SurfaceAround(area);
  return !surface || *surface->InSightSinceMs() + Node::kSeeingMs <= pressMs.value_or(FrameClock::Instance().NowMs());
}

bool Pointer::eventFilter(QObject* /*watched*/, QEvent* event) {
  bool isUsed = false;
  // If the filter fails, `isUsed` stays false and Qt delivers the event.
  Guarded([&] { isUsed = Filter(*event); });
  // Qt would repeat an ignored touch as a mouse event.
  if (isUsed) event->accept();
  return isUsed;
}

bool Pointer::Filter(QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      return FilterMouse(static_cast<QMouseEvent&>(event));
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return FilterTouch(static_cast<QTouchEvent&>(event));
    case QEvent::Wheel:
      return FilterWheel(static_cast<QWheelEvent&>(event));
    case QEvent::TouchCancel:
    case QEvent::WindowDeactivate:
      // The system has taken the input away, so the gesture ends without a click.
      touches_.clear();
      Finish(false);
      return false;
    default:
      return false;
  }
}

bool Pointer::FilterMouse(const QMouseEvent& event) {
  // Qt's repeat of a touch that a text input ignored.
  if (event.deviceType() == QInputDevice::DeviceType::TouchScreen) return !isNativeTouch_;

  const QPointF position = ToUnits(event.scenePosition());
  if (event.type() == QEvent::MouseMove) {
    // Without a gesture this is mere hovering, which is Qt's.
    if (!gesture_) return false;
    touches_ = {position};
    Move(position);
    // Asked after `Move`, which may just have turned a text input's gesture into a drag.
    return !IsNativeGesture();
  }
  // Qt sends a double click in addition to its second press, and that press has already begun a
  // gesture. Other buttons make none.
  if (event.button() != Qt::LeftButton || event.type() == QEvent::MouseButtonDblClick) {
    return !IsNative(HitTest(position).Get());
  }
  if (event.type() == QEvent::MouseButtonPress) {
    touches_ = {position};
    Press(position);
    return !IsNativeGesture();
  }
  // The release may lie where no move was reported, so the position and `isInside` are brought up
  // to date before the click is judged.
  Move(position);
  touches_.clear();
  Finish(true);
  // Qt must see every release, or a text input that lost its gesture to a list would keep the mouse.
  return false;
}

bool Pointer::FilterTouch(const QTouchEvent& event) {
  touches_.clear();
  for (const QEventPoint& point : event.points()) {
    // A lifted finger is still listed in its last event, but no longer counts as a touch.
    if (point.state() != QEventPoint::Released) touches_.push_back(ToUnits(point.scenePosition()));
  }
  if (event.type() == QEvent::TouchBegin && !event.points().empty()) {
    firstTouchId_ = event.points().front().id();
    Press(ToUnits(event.points().front().scenePosition()));
    // Settled once per touch sequence: even if a list takes the gesture over, Qt goes on seeing
    // the touch that it saw begin, up to its end.
    isNativeTouch_ = IsNativeGesture();
  }
  for (const QEventPoint& point : event.points()) {
    // When the first finger is lifted, the gesture is over, and fingers that remain do not take it
    // on.
    if (point.id() != firstTouchId_) continue;
    Move(ToUnits(point.scenePosition()));
    if (point.state() == QEventPoint::Released) Finish(true);
  }
  return !isNativeTouch_;
}

bool Pointer::FilterWheel(const QWheelEvent& event) {
  const QPointF position = ToUnits(event.scenePosition());
  Item* hit = Topmost(position, TakesMoreThanTaps);
  if (hit && IsWebView(*hit)) return false;
  const PointerEvent wheel{
      .position = position, .pressPosition = position, .wheel = QPointF(event.angleDelta()) / kAnglePerNotch};
  // An event without an angle turns nothing, but is used up all the same.
  if (wheel.wheel.isNull()) return true;
  Tell(Innermost(hit, [&](const PointerArea& area) { return area.TakesWheel(wheel); }), &PointerArea::OnWheel, wheel);
  return true;
}

void Pointer::Press(QPointF position) {
  // A press can come before the last gesture has ended; that one is closed without a click.
  Finish(false);
  event_ = {.position = position, .pressPosition = position};
  const Ref<Item> hit = HitTest(position);
  Gesture gesture{.native = IsNative(hit.Get()) ? hit : nullptr,
                  .pressed = PressTarget(hit.Get()),
                  .pressMs = FrameClock::Instance().NowMs()};
  // A web view keeps its drags to itself, while a text input may lose its gesture to an area
  // around it. The second search passes through tap blockers, so `dragged` may lie outside the
  // branch of `pressed`.
  if (!hit || !IsWebView(*hit)) {
    gesture.dragged = Innermost(Topmost(position, TakesMoreThanTaps), &PointerArea::TakesDrags);
  }
  // Stored before any handler runs. The calls below use the local copy, as a handler may already
  // have ended the gesture.
  gesture_ = gesture;

  if (gesture.pressed && gesture.pressed->HoldEvent.HasHandlers()) {
    holdTimer_ = FrameClock::Instance().After(gesture.pressed->holdSeconds * 1000,
                                              [this, area = gesture.pressed] { area->HoldEvent.Raise(event_); });
  }
  OnAnyPress.Raise(event_, hit);
  Tell(gesture.pressed, &PointerArea::OnPointerDown, event_);
  Tell(gesture.dragged, &PointerArea::OnInitializePotentialDrag, event_);
}

void Pointer::Move(QPointF position) {
  if (!gesture_ || position == event_.position) return;
  event_.delta = position - event_.position;
  event_.position = position;

  // Sideways, a text input selects.
  const QPointF travel = event_.Travel();
  // Over a text input the upward or downward way must exceed the sideways way by the threshold: a
  // travel of (5, 20) gives 15 and starts a drag, (20, 20) gives 0 and does not. Elsewhere the
  // straight distance counts.
  const qreal distance =
      gesture_->native ? std::abs(travel.y()) - std::abs(travel.x()) : std::hypot(travel.x(), travel.y());
  if (!gesture_->isDrag && gesture_->dragged && distance >= kDragThreshold) BeginDrag();
  // Checked again, since a handler of the drag's beginning may have ended the gesture. The move
  // that begins a drag is also its first `OnDrag`.
  if (gesture_ && gesture_->isDrag) Tell(gesture_->dragged, &PointerArea::OnDrag, event_);
  TrackInside();
}

void Pointer::TrackInside() {
  if (!gesture_ || !gesture_->pressed) return;
  const Ref<PointerArea> area = gesture_->pressed;
  const bool isInside = area->contains(event_.In(area));
  // Tells the area only when the pointer crosses its edge. Leaving also stops the hold timer, and
  // coming back does not start it again.
  if (std::exchange(gesture_->isInside, isInside) == isInside) return;
  holdTimer_.Release();
  Tell(area, isInside ? &PointerArea::OnPointerEnter : &PointerArea::OnPointerExit, event_);
}

void Pointer::BeginDrag() {
  const Ref<PointerArea> dragged = gesture_->dragged;
  gesture_->isDrag = true;
  gesture_->native = nullptr;
  // Another area's press ends here, and being unset it can get neither a click nor a second up. An
  // area that drags its own press hears the up in `Finish`.
  if (gesture_->pressed != dragged) {
    holdTimer_.Release();
    Tell(std::exchange(gesture_->pressed, nullptr), &PointerArea::OnPointerUp, event_);
  }
  Tell(dragged, &PointerArea::OnBeginDrag, event_);
}

void Pointer::Finish(bool mayClick) {
  if (!gesture_) return;
  // Taken out before any handler runs, so a nested `Finish` finds nothing to end, and a handler
  // may begin a new gesture.
  const Gesture gesture = *std::exchange(gesture_, std::nullopt);
  holdTimer_.Release();
  // A tap acts only on what the user saw before the finger went down; the surface may have come anew meanwhile.
  const bool isClick = mayClick && !gesture.isDrag &&
                       PressTarget(HitTest(event_.position).Get()) == gesture.pressed.Get() &&
                       HasBeenSeen(gesture.pressed.Get(), gesture.pressMs);
  // `isClick` is settled by now, so an up handler that hides or moves the area does not cost it
  // the click.
  Tell(gesture.pressed, &PointerArea::OnPointerUp, event_);
  if (isClick) Tell(gesture.pressed, &PointerArea::OnPointerClick, event_);
  if (gesture.isDrag) Tell(gesture.dragged, &PointerArea::OnEndDrag, event_);
  OnGestureEnded.Raise();
}

}  // namespace korvel::platform
