import QtQuick
import Korvel.Platform
import Korvel.Shell

// The back and close bar under a full-page dialog. Children stand between the two buttons.
DialogFooter {
    id: bar

    default property alias contents: middle.data
    property alias closeIcon: close.icon

    component BarButton: DefaultButton {
        property alias icon: glyph.name
        property alias text: caption.text
        property alias showsText: caption.visible

        width: line.width + 2 * Theme.margin
        height: Theme.barHeight

        PressWash {}
        Row {
            id: line
            anchors.centerIn: parent
            spacing: Theme.gapTiny

            Icon { id: glyph; anchors.verticalCenter: parent.verticalCenter }
            Label {
                id: caption
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 240)
                bold: true
                shrinkToFit: true
            }
        }
    }

    width: parent?.childWidth ?? parent?.width
    implicitHeight: Theme.barHeight * barScale
    backButton: back
    closeButton: close

    data: [
        Scrim { color: Theme.bar },
        Divider { width: bar.width },
        BarButton {
            id: back
            scale: bar.barScale
            transformOrigin: Item.TopLeft
            icon: "arrow_back"
            text: bar.backButtonLabel
        },
        BarButton {
            id: close
            anchors.right: parent.right
            scale: bar.barScale
            transformOrigin: Item.TopRight
            icon: "close"
            text: bar.closeButtonLabel
            showsText: bar.showsCloseButtonLabel
        },
        Row {
            id: middle
            anchors.centerIn: parent
            scale: bar.barScale
            spacing: Theme.gapSmall
        }
    ]
}
