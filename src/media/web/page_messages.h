#pragma once

#include "framework/base.h"

// What pages and the app say to each other. Every script may run on a page more than once.
namespace korvel::media {

inline constexpr auto WEBVIEW_RELATED_MOVIE_DETAIL = "movieId@";
inline constexpr auto WEBVIEW_RELATED_BOOK_DETAIL = "bookId@";
inline constexpr auto WEBVIEWEVENT_FULLSCREEN_HOOK = "fullScreenEntered";
inline constexpr auto WEBVIEWEVENT_EXIT_FULLSCREEN_HOOK = "fullScreenLeft";

// The payload of a message that begins with `prefix`. One prefix length is dropped for as long as the rest holds the
// prefix anywhere.
QString GetWebViewElement(const QString& rawMessage, const QString& prefix);
// The payload as an id; 0 when it is no number.
int GetWebViewId(const QString& rawMessage, const QString& prefix);

// Scrolls to the element that `selector` finds, if it is one and finds any.
QString AnchorScrollScript(const QString& selector);
// Makes a tap on any link a message that carries the link's address.
QString LinkMarkingScript();
// Sends the two full-screen texts.
QString FullScreenReporterScript();
// Sends "ua=" and the page's user agent, and "callback" for each click on the page.
QString UserAgentAndClickReporterScript();
// Sends "onscroll: " and "ontap: " with the scroll offset, the page's height and the window's, at once and at each
// scroll, and at each touch.
QString ScrollAndTapReporterScript();

}  // namespace korvel::media
