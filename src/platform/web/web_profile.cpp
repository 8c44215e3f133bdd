#include "platform/web/web_profile.h"

#include <QBuffer>
#include <QHostAddress>
#include <QQuickWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>

#include "platform/device/configuration.h"
#include "platform/device/device.h"
#include "platform/device/opener.h"
#include "platform/scene/scene.h"
#include "platform/web/web_page.h"

namespace korvel::platform {
namespace {

class HtmlHandler : public QWebEngineUrlSchemeHandler {
 public:
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

  void requestStarted(QWebEngineUrlRequestJob* job) override {
    const auto html = WebPage::HtmlAt(job->requestUrl());
    if (!html) return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    auto* body = new QBuffer(job);
    // The byte-order mark outranks whatever encoding the page claims.
    body->setData("\xEF\xBB\xBF" + *html);
    job->reply("text/html", body);
  }
};

bool LeavesIsolation(const QUrl& url) {
  const bool isLocal = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
  return Device::Instance().IsIsolated() && IsWebUrl(url.toString()) && !isLocal &&
         !IsOnDomain(url.toString(), Configuration::Server());
}

// The engine has one user agent per profile, and a profile of its own would part a view from the cookies.
class Interceptor : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

  void interceptRequest(QWebEngineUrlRequestInfo& request) override {
    if (LeavesIsolation(request.requestUrl())) return request.block(true);
    const bool isDocument = request.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame;
    const auto headers =
        WebPage::HeadersFor(request.requestUrl(), isDocument ? request.requestUrl() : request.firstPartyUrl());
    for (const auto& [name, value] : headers.asKeyValueRange()) request.setHttpHeader(name.toUtf8(), value.toUtf8());
  }
};

QString AsPhone(QString userAgent) {
  const qsizetype system = userAgent.indexOf('(') + 1;
  return userAgent.replace(system, userAgent.indexOf(')') - system, "Linux; Android; Mobile");
}

}  // namespace

QObject* WebProfile::Get() {
  static QPointer<QQuickWebEngineProfile> profile;
  if (profile) return profile;
  // The scene's engine outlives its window, and so every view.
  profile = new QQuickWebEngineProfile(&Scene::Instance().Engine());
  profile->setHttpUserAgent(AsPhone(profile->httpUserAgent()));
  profile->setHttpAcceptLanguage("ja");
  profile->installUrlSchemeHandler(kHtmlScheme, new HtmlHandler(profile));
  profile->setUrlRequestInterceptor(new Interceptor(profile));
  return profile;
}

}  // namespace korvel::platform
