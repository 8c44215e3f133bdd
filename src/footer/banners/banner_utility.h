#pragma once

#include "api/records/common.h"
#include "app/screen_name.h"
#include "platform/async/task.h"

// Where banners lead. The server's popups have a table of their own, which differs on purpose.
namespace korvel::footer::BannerUtility {

// Gives banners the footer's way to a main page.
void Setup(std::function<void(ScreenName)> goToScreen);

// Does what the banner's type says, which may be nothing, and records the transition in the usage log. When the link
// cannot be read or a request fails, it fails and records nothing.
Task<> OnClickBanner(HomesBanner banner);

}  // namespace korvel::footer::BannerUtility
