import QtQuick
import Korvel.Platform

// A full page that slides in from the right. Its children go into `body`, between the header and the `footer`.
InputBlocker {
    id: page

    default property alias contents: middle.data
    property alias footer: foot.data
    property alias actions: bar.trailing
    property alias title: bar.text
    property alias titleKey: bar.textKey
    property alias color: ground.color
    property bool hasHeader: true
    readonly property alias titleLabel: bar.label
    readonly property alias header: bar
    readonly property alias body: middle
    readonly property alias animator: motion

    anchors.fill: parent
    opacity: motion.value
    transform: Translate { x: 96 * (1 - motion.value) }

    OpenCloseAnimator { id: motion }
    Rectangle {
        id: ground
        anchors.fill: parent
        color: Theme.ground
    }
    Item {
        id: middle
        y: page.hasHeader ? bar.height : 0
        width: parent.width
        height: foot.y - y
    }
    HeaderBar {
        id: bar
        visible: page.hasHeader
    }
    Stack {
        id: foot
        anchors.bottom: parent.bottom
        spacing: 0
    }
}
