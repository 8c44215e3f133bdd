import QtQuick
import Korvel.Platform
import Korvel.Shell

// A button of the common dialogs. It ignores the button gate, since a flow may hold that closed while it waits for the
// answer.
Button {
    id: choice

    property alias text: caption.text
    property alias color: pill.color
    property color borderColor: "transparent"

    width: parent?.childWidth
    height: Theme.controlHeight

    Rectangle {
        id: pill
        anchors.fill: parent
        // Fully round ends show a seam in the software renderer.
        radius: height / 2 - 2
        color: Theme.accent
        border { width: choice.borderColor.a > 0 ? Theme.hairline : 0; color: choice.borderColor; pixelAligned: false }
    }
    PressWash { radius: pill.radius }
    Label {
        id: caption
        anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall; bottomMargin: 2 }
        bold: true
        shrinkToFit: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
