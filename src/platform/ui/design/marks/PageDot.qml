import QtQuick
import Korvel.Platform

Item {
    property bool current: false

    implicitWidth: 20
    implicitHeight: 20

    Rectangle {
        anchors.centerIn: parent
        width: parent.current ? 16 : 10
        height: width
        radius: width / 2
        color: parent.current ? Theme.text : Theme.alpha(Theme.text, 0.4)

        Behavior on width { NumberAnimation { duration: Theme.quick } }
    }
}
