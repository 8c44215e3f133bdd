#pragma once

#include <QString>

namespace korvel::platform {

// The app's own script that the top document of every page of a web view runs before the page's own: the one that
// reports the document's messages and links. `secret` begins each of its console lines, `messagePrefix` the bridge
// links that the top document follows, and `userAgent`, unless empty, is the name of the browser that the page reads.
QString ScriptOfAPage(const QString& secret, const QString& userAgent, const QString& messagePrefix);

}  // namespace korvel::platform
