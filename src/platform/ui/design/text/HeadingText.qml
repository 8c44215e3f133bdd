import QtQuick
import Korvel.Platform

// The title of a card or a row.
Label {
    width: parent?.childWidth
    fontSize: Theme.fontHeading
    bold: true
}
