/*
 * Runs the pictures of the detail dialog: a strip of pages over a background that fades to colour
 * on the last one, and a viewer that zooms, pans and turns pages. The viewer's Update runs on
 * every frame and on pointer and wheel events. It reads one gesture from touchInfo_ and then
 * follows the finger, starts a return, turns the page or lets a return run on. These steps change
 * position_, from which UpdatePagePosition places the picture and its two neighbours. Between
 * EndScaleMode and the next StartScaleMode, isOpen_ is false and Update does nothing.
 */
#include "archive/detail/archive_detail_images.h"

#include "app/shell.h"
#include "framework/screens/android_back_key.h"
#include "framework/screens/button_utility.h"
#include "platform/scene/items.h"
#include "platform/ui/easing.h"

namespace korvel::archive {
namespace {

constexpr double kReturnSeconds = 0.1;
constexpr qreal kZoomPerNotch = 0.1;
// As shares of the viewer's width: how far a drag must go to turn the page, how far it can go with and without a page
// on that side, and how far beyond the edge the neighbours wait.
constexpr qreal kTurnThreshold = 0.35;
constexpr qreal kPullToPage = 0.5;
constexpr qreal kPullAtEnd = 0.3;
constexpr qreal kNeighbourGap = 0.7;
// As a share of its height.
constexpr qreal kVerticalPull = 0.25;

// std::clamp needs its lower bound not to exceed the upper one, so `area` must not have a negative
// size.
QPointF Clamped(QPointF point, const QRectF& area) {
  return {std::clamp(point.x(), area.left(), area.right()), std::clamp(point.y(), area.top(), area.bottom())};
}

QRectF Around(QPointF center, QSizeF size) { return {center - QPointF(size.width(), size.height()) / 2, size}; }

}  // namespace

void ArchiveDetailDynamicBackground::SetDynamicBackground(const QImage& monochrome, const QImage& color,
                                                          bool startMonochrome) {
  // A fade still under way would go on changing the opacity set below.
  fade_.Drop();
  monoImage->SetImage(monochrome);
  colorImage->SetImage(color);
  isColored_ = !startMonochrome;
  colorImage->setOpacity(isColored_ ? 1 : 0);
}

void ArchiveDetailDynamicBackground::AnimateBackground(bool toColor) {
  // Stores the new target and returns the old one, so a repeated call does not restart the fade.
  if (std::exchange(isColored_, toColor) == toColor) return;
  // Sets out from the opacity of the moment, so a fade reversed halfway runs back without a jump.
  Tween(fade_.Begin(), colorImage->opacity(), toColor ? 1.0 : 0.0, transitionDuration * 1000, Ease::Linear,
        [image = colorImage](qreal opacity) { image->setOpacity(opacity); });
}

void ArchiveDetailImageStrip::OnCreated() {
  snapScrollView->SetScrollAccFactor(kScrollAccFactor);
  snapScrollView->SetParentScrollRect(Ancestor<ScrollView>(this));
  snapScrollView->OnPageChanged.Subscribe(this, [this] {
    pageNo = snapScrollView->page;
    // Until there is a colour page the optional is empty and equals no page number, so the
    // background stays monochrome.
    dynamicBackground->AnimateBackground(snapScrollView->page == colorPage_);
  });
}

Task<> ArchiveDetailImageStrip::SetDetailImages(ArchiveAssetType type, int id, QStringList images, QString backImgMono,
                                                QString backImgColor) {
  side = SideOf(type);
  // A picture that cannot be had keeps its page, blank, so the pages stay those of the entry.
  for (const QString& name : images) AddPage(co_await LoadSprite(type, name, id))->side = side.Get();
  const QImage mono = co_await LoadSprite(type, backImgMono, id);
  const QImage color = co_await LoadSprite(type, backImgColor, id);
  // With only one of the two there is neither a background nor a last page.
  if (!mono.isNull() && !color.isNull()) {
    dynamicBackground->SetDynamicBackground(mono, color, true);
    // Read before AddPage raises the count: after three pictures this is 3, the number of the page
    // about to be added.
    colorPage_ = pageCount;
    // Only the strip's picture is invisible; the page can still be clicked, and its sprite joins
    // sprites_.
    AddPage(color)->image->setOpacity(0);
  }
  snapScrollView->RefreshPage(true);
}

Ref<ArchiveDetailImageView> ArchiveDetailImageStrip::AddPage(const QImage& sprite) {
  const auto page = imageView.Instantiate(detailImageParent);
  page->image->SetImage(sprite);
  // pageCount is raised only below, so the first page reports 0.
  RegisterClickListener(page->imageButton, onClickImage, pageCount.Get(), Ref<Item>(page->image));
  sprites_.push_back(sprite);
  pageCount = snapScrollView->maxPage = static_cast<int>(sprites_.size());
  return page;
}

void ArchiveDetailImageStrip::ShowPage(int page) const {
  snapScrollView->page = page;
  snapScrollView->RefreshPage(true);
}

void ArchiveDetailImageScaleView::OnCreated() {
  setVisible(false);
  RegisterClickListener(backButton, this, &ArchiveDetailImageScaleView::EndScaleMode);
  EachFrame([this] { Update(); });
  // A quick tap may begin and end between two frames.
  for (auto* event : {&PointerDownEvent, &PointerUpEvent})
    event->Subscribe(this, [this](const PointerEvent&) { Update(); });
}

void ArchiveDetailImageScaleView::StartScaleMode(std::vector<QImage> sprites, int page, const Ref<Item>& origin) {
  isOpen_ = true;
  isUiShown_ = false;
  touchInfo_ = {};
  pageSprites_ = std::move(sprites);
  pageCount = static_cast<int>(pageSprites_.size());
  pageNo = page;
  // Needs pageNo and pageCount, which HasPrev and HasNext read.
  SetPageSprite();
  // The origin's centre, measured from the viewer's own. The animation that brings back a released
  // picture thus also flies it in when the viewer opens.
  ReturnFrom(mapFromItem(origin.Get(), origin->boundingRect().center()) - boundingRect().center());
  UpdatePagePosition();

  uiPanel->setVisible(false);
  setVisible(true);
  pinchIconAnimator->Play("Appear", 1);
  animator->Play("Open");
  BackKeyStack().AddList(backButton);
}

Task<> ArchiveDetailImageScaleView::EndScaleMode() {
  // A second call while the closing animation plays ends here.
  if (!std::exchange(isOpen_, false)) co_return;
  BackKeyStack().RemoveList(backButton);
  // Update returns early from now on and would no longer let go of it.
  motion_.Release();
  co_await animator->PlayToEnd("Close");
  setVisible(false);
}

void ArchiveDetailImageScaleView::OnWheel(const PointerEvent& event) {
  // A wheel.y() of 1 multiplies the scale by 1.1, one of -1 by 0.9.
  Zoom(1 + event.wheel.y() * kZoomPerNotch, event.position);
  Update();
}

void ArchiveDetailImageScaleView::Update() {
  if (!isOpen_) return;
  FrameClock& clock = FrameClock::Instance();
  const TouchInfo::Frame gesture = touchInfo_.UpdateTouchInfo(Pointer::Instance().Touches(), clock.NowMs() / 1000);
  if (gesture.IsTap) ToggleUi();
  if (gesture.ScaleRate != 1) Zoom(gesture.ScaleRate, gesture.ScaleCenter);
  // Comes after Zoom and before the branches below, as the place to return to depends on the
  // scale.
  if (gesture.IsDoubleTap) currentScale = 1;

  if (touchInfo_.IsTouch()) {
    FollowFinger(gesture.DragDelta);
  } else if (gesture.IsDoubleTap) {
    ReturnFrom(position_);
  } else if (gesture.IsReleaseTriger) {
    OnRelease();
  } else {
    UpdateReturnAnime();
  }
  UpdatePagePosition();
  // Keeps the clock in motion while a return or a pending tap needs further frames without new
  // input; an empty guard ends that.
  motion_ = returnAnimeTime_ > 0 || touchInfo_.HasPendingTap() ? clock.BeginMotion() : ScopeGuard();
}

void ArchiveDetailImageScaleView::ToggleUi() {
  isUiShown_ = !isUiShown_;
  uiPanel->setVisible(true);
  // The panel has to be visible for either animation to be seen. The callback reads isUiShown_
  // when it runs, so the latest tap decides.
  uiAnimator->Play(isUiShown_ ? "UiOpen" : "UiClose", 0, [this] { uiPanel->setVisible(isUiShown_); });
}

// The point between the fingers stays where it is.
void ArchiveDetailImageScaleView::Zoom(qreal rate, QPointF sceneCenter) {
  const qreal scale = std::clamp(currentScale * rate, 1.0, maxScale);
  const QPointF local = PointerEvent{.position = sceneCenter}.In(this) - boundingRect().center();
  // Fingers beside the picture are moved to the nearest point of its unscaled area.
  const QPointF center = Clamped(local, Around(position_, mainImage->size()));
  // From scale 1 to 2 with position_ at 0 and the fingers at 100, this gives 100 + (0 - 100) * 2 =
  // -100. The point once 100 right of the middle is now 200 right of it, again at 100. It needs
  // the old currentScale, which is therefore set afterwards.
  position_ = center + (position_ - center) * scale / currentScale;
  currentScale = scale;
  if (scale > 1 && pinchIconAnimator->current.Get() != "Disappear") pinchIconAnimator->Play("Disappear");
}

void ArchiveDetailImageScaleView::FollowFinger(QPointF delta) {
  returnAnimeTime_ = 0;
  position_ += delta;
  // The margins go left, top, right, bottom. The next picture waits on the right, so HasNext
  // lengthens the pull to the left. In a viewer 1000 wide that is 500, or 300 without a next page,
  // which stays short of the 350 that turns one.
  const QMarginsF pull(width() * (HasNext() ? kPullToPage : kPullAtEnd), height() * kVerticalPull,
                       width() * (HasPrev() ? kPullToPage : kPullAtEnd), height() * kVerticalPull);
  // RestPosition is read after the delta is added. While a zoomed picture still covers the viewer
  // it equals position_, so the finger pans freely and only the stretch beyond is limited.
  position_ = Clamped(position_, QRectF(RestPosition(), QSizeF(0, 0)) + pull);
}

void ArchiveDetailImageScaleView::OnRelease() {
  const qreal pulled = (position_.x() - RestPosition().x()) / width();
  const int step = HasPrev() && pulled > kTurnThreshold ? -1 : HasNext() && pulled < -kTurnThreshold ? 1 : 0;
  if (step == 0) return ReturnFrom(position_);
  // The new page starts where it lay as a neighbour. With a viewer 1000 wide, a picture no wider
  // and a pull to -400, the distance is 500 + 700, so it starts at 800 and slides to 0. This must
  // precede SetPageSprite, which resets the scale that NeighbourDistance uses.
  ReturnFrom({position_.x() + step * NeighbourDistance(), 0});
  pageNo = pageNo + step;
  SetPageSprite();
  onChangePage.Raise(pageNo);
}

void ArchiveDetailImageScaleView::ReturnFrom(QPointF position) {
  position_ = returnAnimePosition_ = position;
  returnAnimeTime_ = kReturnSeconds;
}

void ArchiveDetailImageScaleView::UpdateReturnAnime() {
  returnAnimeTime_ = std::max(0.0, returnAnimeTime_ - FrameClock::Instance().DeltaSeconds());
  const QPointF rest = RestPosition();
  // Linear: with 0.05 of the 0.1 seconds left the picture is halfway. At 0 it lies exactly at
  // rest, and further calls keep it there.
  position_ = rest + (returnAnimePosition_ - rest) * (returnAnimeTime_ / kReturnSeconds);
}

// Along an axis on which the picture outgrows the viewer it may lie wherever it covers it; else it is centred.
QPointF ArchiveDetailImageScaleView::RestPosition() const {
  // A picture 800 wide at scale 2 exceeds a viewer of 1000 by 600, so x may lie from -300 to 300.
  // At scale 1 nothing exceeds, and x becomes 0.
  return Clamped(position_, Around({}, (mainImage->size() * currentScale - size()).expandedTo({0, 0})));
}

qreal ArchiveDetailImageScaleView::NeighbourDistance() const {
  return std::max(mainImage->width() * currentScale, width()) / 2 + kNeighbourGap * width();
}

void ArchiveDetailImageScaleView::SetPageSprite() {
  currentScale = 1;
  // at() throws for a page out of range; an empty QImage clears a side without a neighbour.
  mainImage->SetImage(pageSprites_.at(pageNo));
  prevImage->SetImage(HasPrev() ? pageSprites_[pageNo - 1] : QImage());
  nextImage->SetImage(HasNext() ? pageSprites_[pageNo + 1] : QImage());
}

void ArchiveDetailImageScaleView::UpdatePagePosition() const {
  const auto place = [this](const Ref<Picture>& image, QPointF center) {
    // Only the item's place is rounded to whole pixels; position_ keeps its fraction, so slow
    // drags add up.
    image->setPosition(Around(boundingRect().center() + center, image->size()).topLeft().toPoint());
  };
  place(mainImage, position_);
  place(prevImage, {position_.x() - NeighbourDistance(), 0});
  place(nextImage, {position_.x() + NeighbourDistance(), 0});
}

}  // namespace korvel::archive
