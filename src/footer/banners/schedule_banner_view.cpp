#include "footer/banners/schedule_banner_view.h"

#include "framework/screens/button_utility.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/rows.h"

namespace korvel::footer {
namespace {

constexpr double kTurnIntervalMs = 5000;

}  // namespace

void ScheduleBannerItemView::SetImageUrl(const QString& path) const { ShowServerPicture(imageBanner, path); }

void ScheduleBannerView::OnCreated() {
  scroll->OnPageChanged.Subscribe(this, &ScheduleBannerView::UpdateIndicators);
  scroll->OnPageChanged.Subscribe(this, &ScheduleBannerView::StartAutoScrolling);
  scroll->OnTweenEnd.Subscribe(this, &ScheduleBannerView::OnTweenEnd);
  scroll->BeginDragEvent.Subscribe(this, [this](const PointerEvent&) { turn_.reset(); });
}

void ScheduleBannerView::AddBanner(const QString& imageUrl, const Action& onPressed) {
  onPressed_.push_back(onPressed);
  AddPage(imageUrl, bannerCount);
  if (bannerCount == 0) clone_ = AddPage(imageUrl, 0);
  SetAsLastSibling(clone_);
  bannerCount = bannerCount + 1;
  scroll->maxPage = bannerCount + 1;
}

void ScheduleBannerView::ResetCarousel() {
  ClearRows(pages);
  onPressed_.clear();
  // A finger on a page that goes lifts from no page, and must not hold the new ones still.
  turn_.reset();
  isHeld_ = stoppedTurn_ = false;
  bannerCount = scroll->maxPage = scroll->page = 0;
  scroll->RefreshPage(false);
}

void ScheduleBannerView::StartAutoScrolling() {
  timer_.Renew();
  Interval(timer_, kTurnIntervalMs, [this] { AutoScroll(); });
}

Ref<Item> ScheduleBannerView::AddPage(const QString& imageUrl, int banner) {
  const auto page = bannerBase.Instantiate(pages);
  page->SetImageUrl(imageUrl);
  RegisterClickListener(page, [this, banner] { Open(banner); });
  page->PointerDownEvent.Subscribe(this, [this](const PointerEvent&) { HoldStill(); });
  page->PointerUpEvent.Subscribe(this, [this](const PointerEvent&) { LetGo(); });
  return page;
}

void ScheduleBannerView::AutoScroll() {
  if (!enableAutoScroll || !isVisible() || bannerCount == 0 || isHeld_ || scroll->IsBeingDragged()) return;
  turn_ = Turn{.beganMs = FrameClock::Instance().NowMs(), .fromBanner = scroll->page % bannerCount};
  scroll->page = (scroll->page + 1) % scroll->maxPage;
  scroll->RefreshPage(true);
}

void ScheduleBannerView::OnTweenEnd() {
  if (scroll->page != bannerCount || isHeld_ || scroll->IsBeingDragged()) return;
  scroll->page = 0;
  scroll->RefreshPage(false);
}

void ScheduleBannerView::HoldStill() {
  isHeld_ = true;
  pressMs_ = FrameClock::Instance().NowMs();
  if (!scroll->tween.IsRunning()) return;
  scroll->tween.Stop();
  stoppedTurn_ = true;
}

// A turn that the finger stopped goes on, and the next comes a full interval later.
void ScheduleBannerView::LetGo() {
  isHeld_ = false;
  if (std::exchange(stoppedTurn_, false) && !scroll->IsBeingDragged()) scroll->RefreshPage(true);
}

// Before the user can have seen the banner that a turn brings, a tap means the one that stood.
void ScheduleBannerView::Open(int banner) const {
  const bool isUnseen = turn_ && pressMs_ < turn_->beganMs + kSeeingMs;
  Invoke(onPressed_.at(isUnseen ? turn_->fromBanner : banner));
}

}  // namespace korvel::footer
