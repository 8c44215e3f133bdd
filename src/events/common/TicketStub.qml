import QtQuick
import Korvel.Platform

// The look of a ticket in a list: its picture and facts, and under a perforation a note and the button.
Card {
    property alias buttonKey: open.textKey
    property alias buttonColor: open.color
    property alias marks: corner.data
    readonly property alias picture: image
    readonly property alias title: name
    readonly property alias date: when.label
    readonly property alias venue: where.label
    readonly property alias note: remark
    readonly property alias button: open

    Item {
        width: parent.childWidth
        height: Math.max(image.height, facts.height)

        Thumbnail { id: image; width: 148; height: 148; icon: "confirmation_number" }
        Item { id: corner; x: -Theme.gapTiny; y: -Theme.gapTiny }
        Stack {
            id: facts
            x: image.width + Theme.gap
            width: parent.width - x
            spacing: 2

            BodyText { id: name; bold: true; maxLines: 2 }
            EventsFact { id: when; icon: "event" }
            EventsFact { id: where; icon: "place"; maxLines: 1 }
        }
    }
    Perforation {}
    Item {
        width: parent.childWidth
        height: Math.max(open.height, remark.height)

        CaptionText {
            id: remark
            width: open.x - Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            maxLines: 2
        }
        SecondaryButton {
            id: open
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            compact: true
        }
    }
}
