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

// The listener is kept by the page, so that a second run adds no second one.
QString UserAgentAndClickReporterScript() {
  return QString(R"js({
    %1('ua=' + navigator.userAgent);
    window.reportClickToApp ||= () => %1('callback');
    document.body?.addEventListener('click', window.reportClickToApp);
  })js")
      .arg(WebView::kBridgeCall);
}

// The body's scroll handler is the window's. A mouse stands in for the finger on the desktop.
QString ScrollAndTapReporterScript() {
  return QString(R"js((send => {
    const body = document.body;
    const report = head => () => send([head, Math.round(scrollY), body.scrollHeight, innerHeight].join(' '));
    body.ontouchstart = body.onmousedown = report('ontap:');
    body.onscroll = report('onscroll:');
    body.onscroll();
  })(%1))js")
      .arg(WebView::kBridgeCall);
}

}  // namespace korvel::media
