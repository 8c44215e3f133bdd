import QtQuick
import Korvel.Platform

// Names an article's publisher, and opens the article there.
OutlineButton {
    width: Math.min(implicitWidth, 380)
    compact: true
    trailingIcon: "open_in_new"
}
