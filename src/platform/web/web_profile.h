#pragma once

#include <QObject>

#include "platform/base.h"

namespace korvel::platform {

// What all web views of a scene share: one store of cookies, kept in memory, and the way out to the network.
struct WebProfile {
  // Serves the app's own HTML from memory, since the engine takes no more than 2 MB directly.
  static constexpr auto kHtmlScheme = "apphtml";

  // Starts the engine on first use.
  static QObject* Get();
};

}  // namespace korvel::platform
