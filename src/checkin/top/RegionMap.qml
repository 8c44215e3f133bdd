import QtQuick
import Korvel.Platform

// Japan in blocks, with the regions lit that `name` mentions.
Item {
    id: map

    property string name
    property color tone: Theme.accent
    readonly property real unit: width / 14

    height: 12 * unit

    Repeater {
        model: [
            { region: "北海道", box: Qt.rect(10.6, 0, 3.4, 2.6) },
            { region: "東北", box: Qt.rect(10.6, 3, 2.4, 3.2) },
            { region: "関東", box: Qt.rect(10.6, 6.5, 2.4, 3) },
            { region: "中部", box: Qt.rect(7.8, 5.6, 2.5, 3.5) },
            { region: "近畿", box: Qt.rect(5.7, 6.6, 1.8, 3.3) },
            { region: "中国", box: Qt.rect(2.7, 6.6, 2.7, 1.7) },
            { region: "四国", box: Qt.rect(3, 8.6, 2.4, 1.4) },
            { region: "九州", box: Qt.rect(0.6, 6.9, 1.8, 3.4) },
            { region: "沖縄", box: Qt.rect(0, 10.9, 1.1, 1.1) }
        ]

        Rectangle {
            required property var modelData

            x: modelData.box.x * map.unit
            y: modelData.box.y * map.unit
            width: modelData.box.width * map.unit
            height: modelData.box.height * map.unit
            radius: map.unit / 2
            color: map.name.includes(modelData.region) ? map.tone : Theme.alpha(Theme.text, 0.14)
        }
    }
}
