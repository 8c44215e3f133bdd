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
}

void ScheduleBannerView::AddBanner(const QString& imageUrl, const Action& onPressed) {
  AddPage(imageUrl, onPressed);
  if (bannerCount == 0) clone_ = AddPage(imageUrl, onPressed);
  SetAsLastSibling(clone_);
  bannerCount = bannerCount + 1;
  scroll->maxPage = bannerCount + 1;
}

void ScheduleBannerView::ResetCarousel() {
  ClearRows(pages);
  bannerCount = scroll->maxPage = scroll->page = 0;
  scroll->RefreshPage(false);
}

void ScheduleBannerView::StartAutoScrolling() {
  timer_.Renew();
  Interval(timer_, kTurnIntervalMs, [this] { AutoScroll(); });
}

Ref<Item> ScheduleBannerView::AddPage(const QString& imageUrl, const Action& onPressed) {
  const auto page = bannerBase.Instantiate(pages);
  page->SetImageUrl(imageUrl);
  RegisterClickListener(page, onPressed);
  return page;
}

void ScheduleBannerView::AutoScroll() {
  if (!enableAutoScroll || !isVisible() || bannerCount == 0 || scroll->IsBeingDragged()) return;
  scroll->page = (scroll->page + 1) % scroll->maxPage;
  scroll->RefreshPage(true);
}

void ScheduleBannerView::OnTweenEnd() {
  if (scroll->page != bannerCount || scroll->IsBeingDragged()) return;
  scroll->page = 0;
  scroll->RefreshPage(false);
}

}  // namespace korvel::footer
