#include "checkin/guides/walk_throughs.h"

#include "framework/services/url_texture_cache_service.h"

namespace korvel::checkin {

void WalkThroughPopupView::SetImage(const QString& url) const { ShowServerPicture(image, url); }

void WalkThroughPopupView::SetImage(const QImage& picture) const {
  // An empty address withdraws a download that is still on its way, which would replace the picture.
  URLTextureCacheService::Ensure().RegistDownloadTexture(image, {}, {});
  image->SetImage(picture);
}

}  // namespace korvel::checkin
