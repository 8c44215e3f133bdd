#include "platform/ui/scroll_view.h"

#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace korvel::platform {
namespace {

constexpr qreal kUnitsPerNotch = 150;
// Just past an end, the content follows this share of the finger's way; further out, less and less.
constexpr qreal kGive = 0.55;
// A fling has the finger's mean speed over this time.
constexpr double kFlingWindowMs = 80;
// Slower than this (units per second) and nearer than that (units), the content is at rest.
constexpr qreal kRestSpeed = 10;
constexpr qreal kRestDistance = 0.5;

// How far the content goes past its end when the finger goes `pull` past it: never a whole viewport.
qreal Stretch(qreal pull, qreal viewport) {
  return viewport > 0 ? pull * kGive * viewport / (std::abs(pull) * kGive + viewport) : 0;
}

qreal PullFor(qreal stretch, qreal viewport) {
  return stretch * viewport / (kGive * std::max(viewport - std::abs(stretch), 1.0));
}

struct Motion {
  qreal position;
  qreal speed;
};

// One step of a critically damped spring.
Motion Spring(Motion motion, qreal rest, qreal timeConstant, qreal seconds) {
  const qreal rate = 2 / std::max(timeConstant, 0.001);
  const qreal distance = motion.position - rest;
  const qreal drift = motion.speed + rate * distance;
  const qreal decay = std::exp(-rate * seconds);
  const qreal left = (distance + drift * seconds) * decay;
  if (std::abs(left) < kRestDistance || left * distance < 0) return {rest, 0};
  return {rest + left, (motion.speed - rate * drift * seconds) * decay};
}

Motion Glide(Motion motion, qreal decelerationRate, qreal seconds) {
  const qreal speed = motion.speed * std::pow(decelerationRate, seconds);
  if (std::abs(speed) < kRestSpeed) return {motion.position, 0};
  return {motion.position + speed * seconds, speed};
}

qreal UncutWithin(Item& item, qreal limit);

// How far down the children of `parent` show, within `limit`, no part of a line of text or of a control. A text of one
// line right above a child that is left out whole names it, such as a field's label, and goes with it.
qreal UncutChildrenWithin(Item& parent, qreal limit) {
  constexpr qreal kNamingGap = 40;
  constexpr qreal kSliver = 48;
  qreal uncut = limit;
  const Label* above = nullptr;
  for (Item* child : parent.childItems()) {
    const qreal top = child->y();
    if (!child->isVisible() || child->opacity() == 0) continue;
    if (top < limit && top + child->height() > limit) {
      // A sliver of a block, such as the top of a notice or of a picture, is left out too.
      qreal shown = UncutWithin(*child, limit - top);
      if (!ItemCast<Label>(child) && shown < kSliver) shown = 0;
      const qreal gap = above ? top - above->y() - above->height() : -1;
      const bool named = shown == 0 && above && above->LineCount() == 1 && gap >= 0 && gap < kNamingGap;
      uncut = std::min(uncut, named ? above->y() : top + shown);
    }
    above = top + child->height() <= limit ? ItemCast<Label>(child) : nullptr;
  }
  return uncut;
}

// The same for `item` itself: a text shows its whole lines, a control all or nothing.
qreal UncutWithin(Item& item, qreal limit) {
  if (limit >= item.height()) return limit;
  if (limit <= 0) return 0;
  if (const Label* label = ItemCast<Label>(&item)) return label->WholeLinesWithin(limit);
  if (ItemCast<Button>(&item) || ItemCast<InputField>(&item) || ItemCast<Slider>(&item)) return 0;
  return UncutChildrenWithin(item, limit);
}

}  // namespace

ScrollView::ScrollView(QQuickItem* parent) : PointerArea(parent), content_(new QQuickItem(this)) {
  setClip(true);
  // Qt tracks the children's rectangle only once it has been asked for it.
  content_->childrenRect();
  connect(content_, &Item::childrenRectChanged, &receiver_, [this] { HandleResized(); });
  connect(content_, &Item::visibleChildrenChanged, &receiver_, [this] { HandleResized(); });
  connect(content_, &Item::xChanged, &receiver_, [this] { HandleMoved(); });
  connect(content_, &Item::yChanged, &receiver_, [this] { HandleMoved(); });
}

QQmlListProperty<QObject> ScrollView::ContentData() {
  const auto append = [](QQmlListProperty<QObject>* list, QObject* child) {
    if (auto* item = qobject_cast<Item*>(child)) item->setParentItem(static_cast<Item*>(list->data));
  };
  return {this, content_, append, nullptr, nullptr, nullptr};
}

QSizeF ScrollView::ContentSize() const {
  QSizeF size(0, 0);
  for (const Item* child : content_->childItems()) {
    // A hidden view hides all its children, and must keep its place all the same.
    if (isVisible() && !child->isVisible()) continue;
    size = size.expandedTo({child->x() + child->width(), child->y() + child->height()});
  }
  return size;
}

void ScrollView::SetRoom(qreal room) {
  if (room_ == room) return;
  room_ = room;
  Q_EMIT roomChanged();
  polish();
}

// The content's texts have their heights by now, since children are polished first.
void ScrollView::updatePolish() {
  PointerArea::updatePolish();
  if (!room_) return;
  const qreal room = std::max(*room_, 0.0);
  const qreal needed = ContentSize().height();
  if (needed <= room) return setHeight(needed);
  const qreal uncut = UncutChildrenWithin(*content_, room);
  setHeight(uncut < room / 2 ? room : uncut);
}

QPointF ScrollView::MaxOffset() const {
  const QSizeF hidden = (ContentSize() - size()).expandedTo({0, 0});
  return {hidden.width(), hidden.height()};
}

qreal ScrollView::VerticalNormalizedPosition() const {
  const qreal range = MaxOffset().y();
  if (range <= 0) return Offset().y() < 0 ? 1 : 0;
  return 1 - Offset().y() / range;
}

qreal ScrollView::HorizontalNormalizedPosition() const {
  const qreal range = MaxOffset().x();
  if (range <= 0) return Offset().x() > 0 ? 1 : 0;
  return Offset().x() / range;
}

void ScrollView::SetVerticalNormalizedPosition(qreal position) {
  velocity_.setY(0);
  SetOffset({Offset().x(), (1 - position) * MaxOffset().y()});
}

void ScrollView::SetHorizontalNormalizedPosition(qreal position) {
  velocity_.setX(0);
  SetOffset({position * MaxOffset().x(), Offset().y()});
}

void ScrollView::SetVelocity(QPointF velocity) {
  velocity_ = velocity;
  if (!velocity.isNull()) Wake();
}

bool ScrollView::TakesWheel(const PointerEvent& event) const {
  const bool isSideways = std::abs(event.wheel.x()) > std::abs(event.wheel.y());
  return scrollEnabled && (isSideways ? horizontal : vertical);
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent& /*event*/) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  drag_ = Drag{.startOffset = Offset(), .pointer = event.position};
  AnchorDrag();
  Wake();
  gestureWatch_.Cancel();
  gestureWatch_ = Pointer::Instance().OnGestureEnded.Subscribe(this, [this] {
    gestureWatch_.Cancel();
    if (!std::exchange(drag_, std::nullopt)) return;
    StopMovement();
    Wake();
    OnDragAbandoned();
  });
  PointerArea::OnBeginDrag(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!drag_) return;
  if (Offset() != drag_->placed) AnchorDrag();
  const QPointF step = std::exchange(drag_->pointer, event.position) - event.position;
  if (!scrollEnabled) return;
  drag_->wanted += OnAxes(step);
  drag_->placed = ConstrainDrag(Stretched(drag_->wanted));
  SetOffset(drag_->placed);
  PointerArea::OnDrag(event);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (!std::exchange(drag_, std::nullopt)) return;
  Wake();
  PointerArea::OnEndDrag(event);
  OnScrolled.Raise();
}

void ScrollView::OnWheel(const PointerEvent& event) {
  StopMovement();
  SetOffset(Bounded(Offset() - OnAxes(event.wheel) * kUnitsPerNotch));
  PointerArea::OnWheel(event);
}

void ScrollView::geometryChange(const QRectF& geometry, const QRectF& oldGeometry) {
  PointerArea::geometryChange(geometry, oldGeometry);
  if (geometry.size() == oldGeometry.size()) return;
  content_->setSize(geometry.size());
  HandleResized();
}

QPointF ScrollView::OnAxes(QPointF vector) const { return {horizontal ? vector.x() : 0, vertical ? vector.y() : 0}; }

QPointF ScrollView::Bounded(QPointF offset) const {
  if (movementType == Unrestricted) return offset;
  const QPointF max = MaxOffset();
  return {std::clamp(offset.x(), 0.0, max.x()), std::clamp(offset.y(), 0.0, max.y())};
}

QPointF ScrollView::Stretched(QPointF wanted) const {
  const QPointF bounded = Bounded(wanted);
  if (movementType != Elastic) return bounded;
  const QPointF pull = wanted - bounded;
  return bounded + QPointF(Stretch(pull.x(), width()), Stretch(pull.y(), height()));
}

// Lets the drag go on from where the content is now, be that past an end or where its owner has just put it.
void ScrollView::AnchorDrag() {
  const QPointF bounded = Bounded(Offset());
  const QPointF stretch = Offset() - bounded;
  drag_->wanted = bounded + QPointF(PullFor(stretch.x(), width()), PullFor(stretch.y(), height()));
  drag_->placed = Offset();
  drag_->samples = {{FrameClock::Instance().NowMs(), Offset()}};
}

void ScrollView::HandleMoved() {
  if (std::exchange(reportedOffset_, Offset()) == Offset()) return;
  if (!isAwake_ && Bounded(Offset()) != Offset()) Wake();
  Q_EMIT offsetChanged();
  OnScrolled.Raise();
}

// Sizes pass through odd values while a list is rebuilt, so the next frame decides.
void ScrollView::HandleResized() {
  if (room_) polish();
  if (isAwake_ || Offset().isNull() || Bounded(Offset()) == Offset()) return;
  hasShrunk_ = true;
  Wake();
}

void ScrollView::Wake() {
  // A finger that rests on the content is nothing to wait for.
  motion_ = drag_ ? ScopeGuard() : FrameClock::Instance().BeginMotion();
  if (std::exchange(isAwake_, true)) return;
  ticks_ = EveryFrame(this, [this] { Tick(); });
}

void ScrollView::Tick() {
  const bool hasShrunk = std::exchange(hasShrunk_, false);
  if (drag_) {
    MeasureVelocity();
    return;
  }
  if (hasShrunk) SetOffset(Bounded(Offset()));
  Coast(FrameClock::Instance().DeltaSeconds());
  if (drag_ || !velocity_.isNull() || Bounded(Offset()) != Offset()) return;
  isAwake_ = false;
  ticks_.Cancel();
  motion_.Release();
}

void ScrollView::MeasureVelocity() {
  if (Offset() != drag_->placed) AnchorDrag();
  const double now = FrameClock::Instance().NowMs();
  auto& samples = drag_->samples;
  while (samples.size() > 1 && now - samples.front().ms > kFlingWindowMs) samples.pop_front();
  const double seconds = (now - samples.front().ms) / 1000;
  velocity_ = inertia && seconds > 0 ? (Offset() - samples.front().offset) / seconds : QPointF();
  samples.push_back({now, Offset()});
}

void ScrollView::Coast(qreal seconds) {
  const auto advance = [&](Motion motion, qreal rest) -> Motion {
    if (motion.position != rest)
      return movementType == Elastic ? Spring(motion, rest, elasticity, seconds) : Motion{rest, 0};
    return inertia ? Glide(motion, decelerationRate, seconds) : Motion{rest, 0};
  };
  const QPointF rest = Bounded(Offset());
  const Motion x = advance({Offset().x(), velocity_.x()}, rest.x());
  const Motion y = advance({Offset().y(), velocity_.y()}, rest.y());
  QPointF offset(x.position, y.position);
  velocity_ = {x.speed, y.speed};
  if (movementType == Clamped && Bounded(offset) != offset) {
    offset = Bounded(offset);
    velocity_ = {};
  }
  // Last, since a handler may set the velocity or the offset.
  SetOffset(offset);
}

void ScrollCompanion::OnCreated() {
  if (!scrollRect) scrollRect = Ancestor<ScrollView>(this);
  if (!scrollRect) return;
  const auto fit = [this] { setImplicitWidth(scrollRect->width()); };
  connect(scrollRect.Get(), &Item::widthChanged, this, fit);
  fit();
}

}  // namespace korvel::platform
