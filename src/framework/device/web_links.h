#pragma once

#include "framework/base.h"

namespace korvel::framework {

struct LanchWebUrl {
  // Opens a web address in a custom tab, without asking; anything else is ignored.
  static void OpenUrl(const QString& url);
};

struct WebViewUtility {
  static void CloseWebViewsInHierarchy();
};

}  // namespace korvel::framework
