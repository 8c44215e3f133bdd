import QtQuick
import Korvel.Platform

Toggle {
    id: toggle

    property alias text: caption.text
    property alias textKey: caption.textKey
    property string checkedIcon: "check_box"
    property string uncheckedIcon: "check_box_outline_blank"

    label: caption
    width: parent?.childWidth
    implicitWidth: mark.width + (text ? caption.implicitWidth + Theme.gapSmall : 0)
    implicitHeight: Math.max(72, caption.height + Theme.gapSmall)
    opacity: interactable ? 1 : Theme.disabledOpacity

    Icon {
        id: mark
        anchors.verticalCenter: parent.verticalCenter
        name: toggle.isOn ? toggle.checkedIcon : toggle.uncheckedIcon
        color: toggle.isOn ? Theme.accent : Theme.textMuted
        scale: toggle.pressed ? 0.9 : 1
    }
    BodyText {
        id: caption
        x: mark.width + Theme.gapSmall
        width: Math.max(0, toggle.width - x)
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -1
    }
}
