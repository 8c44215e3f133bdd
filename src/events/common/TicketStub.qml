import QtQuick
import Korvel.Platform

// The look of a ticket in a list: its picture and facts, and under a perforation a note and the button.
Card {
    id: stub

    // A ticket that has been used for entry: its picture fades to grey under a stamp, and its button steps back.
    property bool spent: false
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

        Thumbnail {
            id: image
            width: 148
            height: 148
            icon: "confirmation_number"
            greyscale: stub.spent
            opacity: stub.spent ? 0.5 : 1
        }
        Rectangle {
            anchors.centerIn: image
            visible: stub.spent
            width: stamp.width + 2 * Theme.gapSmall
            height: 48
            radius: Theme.radiusSmall
            rotation: -12
            color: Theme.alpha(Theme.ink, 0.72)
            border { width: 3; color: Theme.textSecondary; pixelAligned: false }

            IconText {
                id: stamp
                anchors.centerIn: parent
                icon: "task_alt"
                iconColor: Theme.textSecondary
                textKey: "EventsPossessionTicket-UsedTicket"
                color: Theme.textSecondary
                fontSize: Theme.fontSmall
                label.bold: true
            }
        }
        Item { id: corner; x: -Theme.gapTiny; y: -Theme.gapTiny }
        Stack {
            id: facts
            x: image.width + Theme.gap
            width: parent.width - x
            spacing: 2

            BodyText { id: name; bold: true; maxLines: 2; color: stub.spent ? Theme.textSecondary : Theme.text }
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
