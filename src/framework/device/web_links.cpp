/*
 * Passes web links to the platform's custom tab, and closes every web view at once.
 */
#include "framework/device/web_links.h"

#include "platform/device/opener.h"
#include "platform/web/web_view.h"

namespace korvel::framework {

void LanchWebUrl::OpenUrl(const QString& url) { Opener::OpenCustomTab(url); }

void WebViewUtility::CloseWebViewsInHierarchy() { WebView::DestroyAll(); }

}  // namespace korvel::framework
