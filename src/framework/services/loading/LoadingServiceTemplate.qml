import QtQuick
import Korvel.Platform
import Korvel.Shell

LoadingService {
    id: overlay

    objectName: "LoadingService"
    anchors.fill: parent
    panel: shade
    transparentPanel: blocker
    objTumi: mascot

    InputBlocker {
        id: blocker
        anchors.fill: parent
    }
    Rectangle {
        id: shade
        anchors.fill: parent
        color: Theme.alpha(Theme.ink, 0.55)

        Panel {
            anchors.centerIn: parent
            width: Math.max(lines.width + 2 * Theme.gapLarge, mascot.visible ? 260 : 0)
            height: lines.height + 2 * Theme.gapLarge
            radius: Theme.radiusLarge
            color: Theme.alpha(Theme.bar, 0.94)

            Column {
                id: lines
                anchors.centerIn: parent
                spacing: Theme.gapSmall

                LoadingMascot {
                    id: mascot
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                Spinner {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: mascot.visible ? 44 : 64
                }
                CaptionText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: text !== ""
                    text: overlay.title
                }
                HeadingText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: text !== ""
                    text: overlay.ratioText
                }
            }
        }
    }
}
