import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

ToolCheckinPreviewView {
    id: view

    rawImageEventPicture: picture
    overlayMessage: overlay
    buttonCheckin: checkIn
    buttonDetails: details
    buttonMap: map
    width: parent.childWidth
    height: card.height

    Card {
        id: card
        spacing: Theme.gapSmall

        Thumbnail {
            id: picture
            height: 220

            Badge { x: Theme.gapSmall; y: Theme.gapSmall; visible: view.isNew; text: "NEW"; tone: Theme.danger }
            HeadingText { id: overlay; anchors.centerIn: parent; visible: false }
        }
        HeadingText { text: view.title; maxLines: 2 }
        CaptionText { text: view.period; shrinkToFit: true }
        EvenRow {
            SecondaryButton { id: details; compact: true; textKey: "ToolEventDetails" }
            SecondaryButton { id: map; compact: true; textKey: "ToolEventMap" }
            PrimaryButton { id: checkIn; compact: true; textKey: "ToolEventCheckin" }
        }
    }
}
