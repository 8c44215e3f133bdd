import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

// A list row's picture beside its two texts. Children stack below those; `endRoom` keeps the right end free.
Item {
    default property alias extras: texts.data
    property real pictureWidth: 256
    property real endRoom: 0
    readonly property alias picture: thumbnail
    readonly property alias heading: first
    readonly property alias caption: second

    width: parent.width
    implicitHeight: Math.max(thumbnail.height, texts.height) + 2 * 20

    Thumbnail {
        id: thumbnail
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: parent.pictureWidth
        height: width / 1.6
        icon: "import_contacts"
    }
    Stack {
        id: texts
        x: thumbnail.x + thumbnail.width + Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - Theme.margin - parent.endRoom
        spacing: 4

        BodyText { id: first; bold: true; maxLines: 2 }
        CaptionText { id: second; maxLines: 1 }
    }
    Divider { x: Theme.margin; width: parent.width - x; anchors.bottom: parent.bottom }
}
