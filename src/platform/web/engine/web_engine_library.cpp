// The web engine's side of the web views, built as a library that the app loads with its first web view.
#include <QBuffer>
#include <QQuickWebEngineProfile>
#include <QWebEngineHistory>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include "platform/web/engine_library.h"

namespace korvel::platform {
namespace {

using Hooks = WebEngineLibrary::ProfileHooks;

class HtmlHandler : public QWebEngineUrlSchemeHandler {
 public:
  HtmlHandler(Hooks hooks, QObject* parent) : QWebEngineUrlSchemeHandler(parent), hooks_(std::move(hooks)) {}

  void requestStarted(QWebEngineUrlRequestJob* job) override {
    const auto html = hooks_.htmlAt(job->requestUrl());
    if (!html) return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    auto* body = new QBuffer(job);
    // The byte-order mark outranks whatever encoding the page claims.
    body->setData("\xEF\xBB\xBF" + *html);
    job->reply("text/html", body);
  }

 private:
  Hooks hooks_;
};

// The engine has one user agent per profile, and a profile of its own would part a view from the cookies.
class Interceptor : public QWebEngineUrlRequestInterceptor {
 public:
  Interceptor(Hooks hooks, QObject* parent) : QWebEngineUrlRequestInterceptor(parent), hooks_(std::move(hooks)) {}

  void interceptRequest(QWebEngineUrlRequestInfo& request) override {
    if (hooks_.blocks(request.requestUrl())) return request.block(true);
    const bool isDocument = request.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame;
    const auto headers =
        hooks_.headersFor(request.requestUrl(), isDocument ? request.requestUrl() : request.firstPartyUrl());
    for (const auto& [name, value] : headers.asKeyValueRange()) request.setHttpHeader(name.toUtf8(), value.toUtf8());
  }

 private:
  Hooks hooks_;
};

// Schemes count only when they are known before the engine starts. The message scheme stays unknown: a link to a
// known one blanks the page, unheard.
void RegisterScheme(const QByteArray& name) {
  static QList<QByteArray> registered;
  if (registered.contains(name)) return;
  QWebEngineUrlScheme scheme(name);
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  QWebEngineUrlScheme::registerScheme(scheme);
  registered << name;
}

QObject* MakeProfile(QObject* parent, const QByteArray& scheme, Hooks hooks) {
  RegisterScheme(scheme);
  auto* profile = new QQuickWebEngineProfile(parent);
  profile->installUrlSchemeHandler(scheme, new HtmlHandler(hooks, profile));
  profile->setUrlRequestInterceptor(new Interceptor(std::move(hooks), profile));
  return profile;
}

PageHistory::List EntriesOf(const QObject* object) {
  PageHistory::List list;
  const auto* history = qobject_cast<const QWebEngineHistory*>(object);
  if (!history) return list;
  for (const QWebEngineHistoryItem& item : history->items()) {
    list.urls.push_back(item.url());
    list.visits.push_back(item.lastVisited().toMSecsSinceEpoch());
  }
  list.present = history->currentItemIndex();
  return list;
}

}  // namespace
}  // namespace korvel::platform

extern "C" Q_DECL_EXPORT const korvel::platform::WebEngineLibrary* KorvelWebEngineLibrary() {
  static const korvel::platform::WebEngineLibrary library{
      .makeProfile = &korvel::platform::MakeProfile,
      .entries = &korvel::platform::EntriesOf,
  };
  return &library;
}
