/*
 * Builds the engine profile that web views share, on the first call, and keeps it for later ones.
 * The profile takes its HTML and request headers from `WebPage`, and asks `LeavesIsolation` which
 * addresses to block.
 */
#include "platform/web/web_profile.h"

#include <QHostAddress>

#include "platform/device/configuration.h"
#include "platform/device/device.h"
#include "platform/device/opener.h"
#include "platform/scene/scene.h"
#include "platform/web/engine_library.h"
#include "platform/web/web_page.h"

namespace korvel::platform {
namespace {

// True means blocked. The name "localhost" is compared on its own because `QHostAddress` parses
// only literal addresses such as 127.0.0.1.
bool LeavesIsolation(const QUrl& url) {
  const bool isLocal = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
  return Device::Instance().IsIsolated() && IsWebUrl(url.toString()) && !isLocal &&
         !IsOnDomain(url.toString(), Configuration::Server());
}

QString AsPhone(QString userAgent) {
  const qsizetype system = userAgent.indexOf('(') + 1;
  return userAgent.replace(system, userAgent.indexOf(')') - system, "Linux; Android; Mobile");
}

}  // namespace

QObject* WebProfile::Get() {
  // Turns null when the profile is destroyed, so the next call makes a new one.
  static QPointer<QObject> profile;
  if (profile) return profile;
  // The scene's engine outlives its window, and so every view.
  profile = WebEngineLibrary::Get().makeProfile(
      &Scene::Instance().Engine(), kHtmlScheme,
      {.htmlAt = &WebPage::HtmlAt, .blocks = &LeavesIsolation, .headersFor = &WebPage::HeadersFor});
  profile->setProperty("httpUserAgent", AsPhone(profile->property("httpUserAgent").toString()));
  profile->setProperty("httpAcceptLanguage", "ja");
  return profile;
}

}  // namespace korvel::platform
