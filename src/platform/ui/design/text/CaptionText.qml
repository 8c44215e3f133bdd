import QtQuick
import Korvel.Platform

// A line that explains or dates something else.
Label {
    width: parent?.childWidth
    fontSize: Theme.fontCaption
    color: Theme.textSecondary
}
