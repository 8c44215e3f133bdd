import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

SouvenirIconView {
    id: icon

    souvenirNameText: count
    souvenirButton: tap
    souvenirImage: frame.picture
    selectedBadge: badge
    selctedNumber: badge.label
    width: parent?.childWidth ?? 150
    height: width + (count.visible ? count.height : 0)

    Item {
        anchors.fill: parent
        opacity: icon.isActive ? 1 : 0.5

        SouvenirFrame { id: frame; size: icon.width }
        CaptionText {
            id: count
            y: frame.height
            width: parent.width
            bold: true
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right }
        visible: badge.visible
        height: frame.height
        radius: frame.radius
        color: "transparent"
        border { width: 6; color: Theme.accent }
    }
    CountBadge {
        id: badge
        anchors { right: parent.right; top: parent.top; margins: -6 }
        visible: false
        height: 48
        tone: Theme.accent
        label.fontSize: Theme.fontBody
    }
    DefaultButton {
        id: tap
        anchors.fill: parent
    }
}
