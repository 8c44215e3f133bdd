import QtQuick
import Korvel.Platform
import Korvel.Media

// A movie's picture, with its length in the corner.
Thumbnail {
    property alias length: badge.text

    icon: "movie"

    Badge {
        id: badge
        anchors { right: parent.right; bottom: parent.bottom; margins: parent.radius * 0.8 }
        visible: text !== ""
        tone: Theme.scrim
    }
}
