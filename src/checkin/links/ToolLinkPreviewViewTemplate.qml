import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

ToolLinkPreviewView {
    id: link

    imagePicture: picture
    button: open
    width: parent.childWidth
    height: Math.max(picture.height, lines.height) + 40

    Panel { anchors.fill: parent }
    Thumbnail {
        id: picture
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 128
        height: 128
        radius: Theme.radius
        icon: "public"
    }
    Stack {
        id: lines
        x: picture.x + picture.width + 20
        width: open.x - x - Theme.gapSmall
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gapTiny

        BodyText { text: link.title; fontSize: 26; bold: true; maxLines: 3 }
        Flow {
            width: parent.childWidth
            spacing: Theme.gapTiny
            clip: true

            Repeater {
                model: link.tags

                Badge {
                    required property string modelData

                    text: modelData
                    soft: true
                }
            }
        }
    }
    OutlineButton {
        id: open
        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        width: 124
        compact: true
        textKey: "DialogOpen"
    }
}
