#include "media/web/page_messages.h"

#include "platform/text/format.h"
#include "platform/web/web_view.h"

namespace korvel::media {

QString GetWebViewElement(const QString& rawMessage, const QString& prefix) {
  QString rest = rawMessage.mid(prefix.size());
  while (!prefix.isEmpty() && rest.contains(prefix)) rest = rest.mid(prefix.size());
  return rest;
}

int GetWebViewId(const QString& rawMessage, const QString& prefix) {
  return ParseInt(GetWebViewElement(rawMessage, prefix)).value_or(0);
}

QString AnchorScrollScript(const QString& selector) {
  return QString(R"js((selector => {
    try {
      const top = window.pageYOffset + document.querySelector(selector).getBoundingClientRect().top;
      window.scrollTo({top, behavior: 'auto'});
    } catch {}
  })(%1))js")
      .arg(JavaScriptString(selector));
}

// A link such as "articleId@5" is taken as it is written: the app's HTML has no address to resolve it against.
QString LinkMarkingScript() {
  return QString(R"js((marker => {
    for (const link of document.getElementsByTagName('a')) {
      const target = /^https?:/.test(link.href) ? link.href : link.getAttribute('href');
      if (target && !target.startsWith(marker)) link.setAttribute('href', marker + target);
    }
  })(%1))js")
      .arg(JavaScriptString(WebView::kMessagePrefix));
}

// The engine raises only one of the three events, and adding the same listener again adds nothing.
QString FullScreenReporterScript() {
  return QString(R"js({
    window.changeFullscreenHandler ||= () =>
        %1(document.fullscreenElement || document.webkitFullscreenElement || document.mozFullScreenElement ? %2 : %3);
    for (const type of ['fullscreenchange', 'webkitfullscreenchange', 'mozfullscreenchange']) {
      document.addEventListener(type, window.changeFullscreenHandler);
    }
  })js")
      .arg(WebView::kBridgeCall, JavaScriptString(WEBVIEWEVENT_FULLSCREEN_HOOK),
           JavaScriptString(WEBVIEWEVENT_EXIT_FULLSCREEN_HOOK));
}

}  // namespace korvel::media
