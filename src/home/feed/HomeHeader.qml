import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Home

// The logo and the three buttons, over the band that names a tab.
SlidingHeader {
    // What lies on the bell.
    property alias mark: bell.data
    readonly property alias search: search
    readonly property alias calendar: calendar
    readonly property alias bell: bell
    readonly property alias tabBand: band
    readonly property alias tabLabel: tabName.label

    y: -shift
    width: parent.width
    height: bar.height + (band.visible ? band.height : 0)
    opacity: 1 - shift / height

    InputBlocker { anchors.fill: parent }
    HeaderBar {
        id: bar
        leading: [
            Gap { size: Theme.gap },
            HeadingText { textKey: "HomeLogo"; fontSize: 38 }
        ]

        SearchIconButton { id: search }
        IconButton { id: calendar; icon: "event" }
        IconButton { id: bell; icon: "notifications_none" }
    }
    Rectangle {
        id: band
        y: bar.height
        width: parent.width
        height: 80
        visible: false
        color: Theme.selected

        SectionHeading {
            id: tabName
            anchors.verticalCenter: parent.verticalCenter
            inset: Theme.margin
        }
    }
}
