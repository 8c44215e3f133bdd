#pragma once

#include <QString>

namespace korvel::platform {

// How far a finger moves, in the page's pixels, before its press is a drag: for the finger script, and for the app,
// which knows by it which presses are taps.
inline constexpr int kDragSlop = 8;

// The app's own scripts that every page of a web view runs, apart from the page's own: in its top document, the one
// that reports the document's messages and links (`page`); in every frame, the one that makes the mouse a finger
// (`finger`).
struct PageScripts {
  QString page;
  QString finger;
};

// `secret` begins each console line of the app's own scripts, `messagePrefix` the bridge links that the top document
// follows, and `userAgent`, unless empty, is the name of the browser that the page reads.
PageScripts ScriptsOfAPage(const QString& secret, const QString& userAgent, const QString& messagePrefix);

}  // namespace korvel::platform
