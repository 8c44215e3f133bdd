import QtQuick
import Korvel.Platform
import Korvel.Footer

FooterFeatureButtonView {
    id: slot

    property real footerScale: 1

    button: face
    textFeatureName: caption
    markerAlert: alert
    newMarkerAlert: fresh
    shakeAnimator: shake

    Animator {
        id: shake
        AnimatorState { name: "onEdit"; duration: 280; ease: Ease.Linear; loop: true }
        AnimatorState { name: "Empty"; duration: 0; to: 0 }
    }
    DefaultButton {
        id: face
        width: slot.width
        height: slot.height
        scale: slot.isLongTap ? slot.onDragButtonScale : 1

        Item {
            anchors.centerIn: parent
            width: slot.width / scale
            height: slot.height / scale
            scale: slot.footerScale

            Rectangle {
                id: tile
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.gapTiny
                width: 96
                height: width
                radius: 28
                rotation: 4 * Math.sin(2 * Math.PI * shake.value)
                color: slot.isLongTap ? Theme.accent : face.pressed ? Theme.fill : Theme.selected

                Icon { anchors.centerIn: parent; name: slot.icon; size: 52 }
                RedDot { id: alert; x: parent.width - 18; y: -6; width: 24; height: 24; visible: false }
                Badge { id: fresh; x: -16; y: -10; visible: false; textKey: "FooterNew" }
            }
            SmallText {
                id: caption
                anchors { top: tile.bottom; topMargin: Theme.gapTiny }
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                shrinkToFit: true
                color: Theme.textSecondary
            }
        }
    }
}
