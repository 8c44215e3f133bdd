#pragma once

#include <QByteArray>
#include <QMap>
#include <QUrl>
#include <functional>
#include <optional>

#include "platform/web/page_history.h"

class QObject;

namespace korvel::platform {

// What the web views need of the web engine's own classes. It is a library of its own, loaded with the first web view:
// linked into the app, the engine's library would be relocated and held in memory at every start, page or no page.
struct WebEngineLibrary {
  // Asked on the main thread.
  struct ProfileHooks {
    // The body served at an address of the profile's scheme, or none for a page that is not there.
    std::function<std::optional<QByteArray>(const QUrl& url)> htmlAt;
    // Whether a request for `url` is refused.
    std::function<bool(const QUrl& url)> blocks;
    // The headers to add to a request for `url` that `document` makes.
    std::function<QMap<QString, QString>(const QUrl& url, const QUrl& document)> headersFor;
  };

  // The name of the function by which the library hands out its `WebEngineLibrary`.
  static constexpr auto kEntry = "KorvelWebEngineLibrary";

  // Starts loading it in the background, unless that has begun.
  static void LoadAhead();
  // Loads it on first use, or waits for `LoadAhead`; throws when it cannot be loaded.
  static const WebEngineLibrary& Get();

  // A profile under `parent`, which serves the app's HTML at addresses of `scheme`. The first starts the engine.
  QObject* (*makeProfile)(QObject* parent, const QByteArray& scheme, ProfileHooks hooks);
  // The entries of an engine view's `history`, with the times of their visits, which its list of items lacks.
  PageHistory::List (*entries)(const QObject* history);
};

}  // namespace korvel::platform
