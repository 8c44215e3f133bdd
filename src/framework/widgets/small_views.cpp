/*
 * Small views that pass state along: a toggle to an animator, a banner record to its picture, an
 * animated number to listeners.
 */
#include "framework/widgets/small_views.h"

#include "framework/services/url_texture_cache_service.h"

namespace korvel::framework {

void SwitchButtonView::OnCreated() {
  if (!toggle || !animator) return;
  const auto follow = [this] {
    if (animator) animator->SetBool("Is On", toggle->IsOn());
  };
  // Sets the starting state, since the signal tells only of later changes.
  follow();
  // The signal also tells of the changes that are kept from the toggle's handlers.
  connect(toggle.Get(), &Toggle::isOnChanged, this, follow);
}

void GenericBannerView::SetUpView(const HomesBanner& banner) {
  banner_ = banner;
  SetImageUrl(banner.image);
}

void GenericBannerView::SetImageUrl(const QString& url) { ShowServerPicture(imageBanner, url, defaultThumbnail); }

void NormalizeAnimator::OnCreated() {
  if (const auto inside = Children<Animator>(this); !animator && !inside.empty()) animator = inside.front();
  // Taken before connecting, so the starting value itself is not reported.
  reported_ = Clamped();
  connect(this, &NormalizeAnimator::normalizedValueChanged, this, [this] {
    // Going from 1.2 to 1.5 raises nothing, as both clamp to 1.
    if (std::exchange(reported_, Clamped()) != Clamped()) OnValueChanged.Raise(reported_);
  });
}

}  // namespace korvel::framework
