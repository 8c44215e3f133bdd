#include "legacy/blocks/banner_views.h"

#include "api/assets_load_manager.h"
#include "framework/services/url_texture_cache_service.h"

namespace korvel::legacy {
namespace {

bool IsMultiTouch() { return Pointer::Instance().TouchCount() > 1; }

}  // namespace

void SimpleDateBlockBannerView::Init(const HomesBanner& banner, bool isImageSetOnly) {
  if (!isImageSetOnly) RegisterClickListener(button, OnPressedEvent, banner);
  ShowServerPicture(image, banner.image);
}

void HomePickupWordBannerView::Init(int wordId, const QString& imageURL, const QString& title) {
  RegisterClickListener(button, OnPressedEvent, wordId, title);
  ShowServerPicture(image, imageURL);
}

void HomeListSeparatorBannerView::SetUpView(const HomesBanner& banner, const BannerAction& onClick) {
  LoadTexture(banner.image);
  RegisterClickListener(button, onClick, banner);
}

Task<> HomeListSeparatorBannerView::LoadTexture(QString name) {
  image->SetImage(co_await AssetsLoadManager::LoadAssets<QImage>(bannerTextureFolder + name, defaultTexture));
  AnimateChanges(image);
}

void DateBlockBannerView::SetUpView(const HomesBanner& banner, BannerAction onClick) {
  if (onClick) {
    banner_ = banner;
    onClick_ = std::move(onClick);
  }
  ShowServerPicture(image, banner.image);
}

void DateBlockBannerView::OnCreated() {
  button->PointerDownEvent.Subscribe(this, &DateBlockBannerView::OnPress);
  button->PointerUpEvent.Subscribe(this, &DateBlockBannerView::OnRelease);
  button->PointerExitEvent.Subscribe(this, [this](const PointerEvent&) { Interrupt(); });
  EachFrame([this] {
    if (IsMultiTouch()) Interrupt();
  });
  ObserveEveryFrame(this, [this] { return image->height(); }, [this](qreal) { OnRectChanged.Raise(); });
}

void DateBlockBannerView::OnPress(const PointerEvent& event) {
  if (IsMultiTouch()) return;
  pressPosition_ = event.position;
  status_ = TouchStatus::Touching;
  tapTimer_ = FrameClock::Instance().After(adjustTimeToTap * 1000, [this] {
    if (status_ == TouchStatus::Touching) status_ = TouchStatus::TapEnable;
  });
}

void DateBlockBannerView::OnRelease(const PointerEvent& event) {
  const bool wasHeld = std::exchange(status_, TouchStatus::Finished) == TouchStatus::TapEnable;
  const bool isOnTarget = easyTouch ? boundingRect().contains(event.In(this)) : event.position == pressPosition_;
  if (wasHeld && isOnTarget && !IsMultiTouch() && onClick_) onClick_(banner_);
}

void DateBlockBannerView::Interrupt() {
  if (status_ == TouchStatus::Touching) status_ = TouchStatus::Finished;
}

}  // namespace korvel::legacy
