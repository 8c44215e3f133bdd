import QtQuick
import Korvel.Platform

// Fine print and counters.
Label {
    width: parent?.childWidth
    fontSize: Theme.fontSmall
    color: Theme.textMuted
}
