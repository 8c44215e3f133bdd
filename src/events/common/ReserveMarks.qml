import QtQuick
import Korvel.Platform

// Tells how seats are given out. With neither mark it takes no room, so that no blank line stands above a title.
Row {
    readonly property alias firstCome: first
    readonly property alias lottery: lot

    height: first.visible || lot.visible ? implicitHeight : 0
    spacing: Theme.gapTiny

    Badge { id: first; textKey: "EventsCommon-FirstCome"; tone: Theme.success; soft: true }
    Badge { id: lot; textKey: "EventsCommon-Lottery"; tone: Theme.warning; soft: true }
}
