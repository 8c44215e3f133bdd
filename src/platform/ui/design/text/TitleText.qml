import QtQuick
import Korvel.Platform

// The title of a dialog or an article.
Label {
    width: parent?.childWidth
    fontSize: Theme.fontTitle
    bold: true
}
