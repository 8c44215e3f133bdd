#pragma once

#include <QString>

namespace korvel::platform {

// The app's own scripts that every page of a web view runs, apart from the page's own: in its top document, the one
// that reports the document's messages and links (`page`) and the one that makes the mouse a finger (`finger`).
struct PageScripts {
  QString page;
  QString finger;
  // Also in every frame: the one that tells the user's taps in the documents of the top document's origin.
  QString tap;
};

// `secret` begins each console line of the app's own scripts, `messagePrefix` the bridge links that the top document
// follows, and `userAgent`, unless empty, is the name of the browser that the page reads.
PageScripts ScriptsOfAPage(const QString& secret, const QString& userAgent, const QString& messagePrefix);

}  // namespace korvel::platform
