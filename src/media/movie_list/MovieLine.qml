import QtQuick
import Korvel.Platform
import Korvel.Media

// The look of a compact movie row: its picture, and beside it the title, channel and date.
DefaultButton {
    id: line

    // A `MovieRowView`.
    required property var row
    readonly property alias thumbnail: picture
    readonly property alias title: heading

    anchors.fill: parent

    PressWash {}
    MovieThumbnail {
        id: picture
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        length: line.row.length
    }
    Stack {
        anchors { left: picture.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: parent.width - picture.width - Theme.gap - 2 * Theme.margin
        spacing: 0

        HeadingText {
            id: heading
            fontSize: Theme.fontCaption
            lineHeight: 0.95
            maxLines: 2
            color: line.row.browsed ? Theme.textMuted : Theme.text
        }
        SmallText {
            maxLines: 1
            text: line.row.channelName
            color: line.row.browsed ? Theme.textMuted : Theme.textSecondary
        }
        SmallText { maxLines: 1; text: line.row.date }
    }
    Divider {
        x: Theme.margin
        width: parent.width - 2 * x
        anchors.bottom: parent.bottom
    }
}
