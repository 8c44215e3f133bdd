import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

RankUpChildNumberView {
    id: medal
    width: 300
    height: 300

    Repeater {
        model: 3

        Rectangle {
            required property int index

            anchors.centerIn: parent
            width: 250
            height: 250
            radius: 24
            rotation: 30 * index
            antialiasing: true
            color: Qt.darker(medal.badgeColor, 1.35)
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: 244
        height: width
        radius: width / 2
        color: medal.badgeColor
    }
    Rectangle {
        anchors.centerIn: parent
        width: 200
        height: width
        radius: width / 2
        color: Qt.darker(medal.badgeColor, 3.2)
    }
    Icon { anchors.centerIn: parent; visible: medal.digits === ""; name: "star"; size: 130; color: medal.badgeColor }
    Label {
        anchors { centerIn: parent; verticalCenterOffset: -6 }
        text: medal.digits
        fontSize: medal.digits.length > 2 ? 84 : 116
        bold: true
        color: medal.isGoldNumber ? Qt.tint(medal.numberColor, Theme.alpha(Theme.warning, 0.7)) : medal.numberColor
    }
}
