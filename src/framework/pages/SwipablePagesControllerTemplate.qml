import QtQuick
import Korvel.Platform
import Korvel.Shell

SwipablePagesController {
    id: pages

    anchors.fill: parent
    snapScrollView: snap
    containers: row
    pageContainerTemplate: Rectangle {
        width: snap.width
        height: snap.height
        color: Theme.ground
    }

    SnapScrollView {
        id: snap
        anchors.fill: parent
        canGoLeft: true
        scrollableDistance: 0.5
        forceScrollableratio: 3.3333

        Row { id: row }
    }
    Rectangle {
        anchors.fill: parent
        visible: opacity > 0
        opacity: pages.maskOpacity
        color: Theme.panel
    }
}
