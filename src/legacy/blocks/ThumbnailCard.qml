import QtQuick
import Korvel.Platform

// An article's picture over its title.
DefaultButton {
    readonly property alias picture: picture
    readonly property alias label: title

    width: 300
    height: title.y + 72

    Thumbnail {
        id: picture
        width: parent.width
        radius: 14
    }
    HeadingText {
        id: title
        y: picture.height + Theme.gapTiny
        width: parent.width
        fontSize: Theme.fontCaption
        maxLines: 2
    }
    PressWash { radius: picture.radius }
}
