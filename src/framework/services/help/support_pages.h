#pragma once

#include <vector>

#include "framework/base.h"

namespace korvel::framework {

// A partner's support page, which opens in the device's browser and not in the app.
struct SupportPage {
  QString address;
  QString titleKey;
};

std::vector<SupportPage> SupportPages();

// The title of the first of `pages` whose address `url` begins with, on that page's own host; else empty.
QString SupportPageTitle(const QString& url, const std::vector<SupportPage>& pages = SupportPages());

// A script after which a page's links to `pages` reach the app as messages instead of being followed.
QString MarkSupportLinksScript(const std::vector<SupportPage>& pages = SupportPages());

}  // namespace korvel::framework
