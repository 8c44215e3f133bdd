import QtQuick
import Korvel.Platform
import Korvel.Media

MovieTopItemView {
    id: row

    // How far the line of channel and date stands above its base, under a title of one line and of two.
    readonly property real titleSingleLineInfoPositionY: 21
    readonly property real titleMultiLineInfoPositionY: -11

    button: area
    thumbnail: picture
    title: heading
    avatar: face
    avatarButton: faceArea
    width: parent?.width
    height: picture.height + 164

    DefaultButton {
        id: area
        anchors.fill: parent

        PressWash {}
    }
    MovieThumbnail {
        id: picture
        x: Theme.margin
        y: Theme.gapSmall
        width: parent.width - 2 * x
        radius: Theme.radius
        length: row.length

        Row {
            x: Theme.gapSmall
            y: Theme.gapSmall
            spacing: Theme.gapTiny

            Badge { visible: row.isPickup; textKey: "MoviePickup" }
            Badge { visible: row.browsed; textKey: "MovieBrowsed"; tone: Theme.scrim }
        }
    }
    Avatar {
        id: face
        anchors { left: picture.left; top: picture.bottom; topMargin: 20 }
        size: 72
        icon: "live_tv"

        DefaultButton { id: faceArea; anchors.fill: parent }
    }
    HeadingText {
        id: heading
        anchors { left: face.right; leftMargin: 20; right: picture.right; top: picture.bottom; topMargin: 16 }
        fontSize: 27
        lineHeight: 0.9
        maxLines: 2
        color: row.browsed ? Theme.textMuted : Theme.text
    }
    CaptionText {
        x: heading.x
        y: heading.y + 63 - (heading.lineCount < 2 ? row.titleSingleLineInfoPositionY : row.titleMultiLineInfoPositionY)
        width: heading.width
        fontSize: 22
        maxLines: 1
        text: row.channelName + "・" + row.date
        color: row.browsed ? Theme.textMuted : Theme.textSecondary
    }
}
