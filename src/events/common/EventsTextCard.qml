import QtQuick
import Korvel.Platform

// A heading over a running text. Without a text it takes no room.
Card {
    property alias titleKey: heading.textKey
    readonly property alias label: body

    visible: body.text !== ""
    spacing: Theme.gapTiny

    BodyText { id: heading; bold: true }
    CaptionText { id: body }
}
