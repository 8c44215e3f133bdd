import QtQuick
import Korvel.Platform

// A headline figure, or the title of a whole page.
Label {
    width: parent?.childWidth
    fontSize: Theme.fontDisplay
    bold: true
    lineHeight: 0.92
}
