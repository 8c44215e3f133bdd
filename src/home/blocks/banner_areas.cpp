/*
 * Fills the banner cell, dropping the button's earlier click listeners first, so that a reused
 * view follows the latest banner alone.
 */
#include "home/blocks/banner_areas.h"

#include "contracts/footer.h"
#include "framework/services/url_texture_cache_service.h"

namespace korvel::home {

void BannerAreaView::Init(const HomesBanner& banner) {
  ButtonUtility::RemoveAllButtonListener(button);
  RegisterClickListener(button, [banner] { footer::OnClickBanner(banner); });
  ShowServerPicture(imageBanner, banner.image);
}

}  // namespace korvel::home
