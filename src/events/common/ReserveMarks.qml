import QtQuick
import Korvel.Platform

// Tells how seats are given out.
Row {
    readonly property alias firstCome: first
    readonly property alias lottery: lot

    spacing: Theme.gapTiny

    Badge { id: first; textKey: "EventsCommon-FirstCome"; tone: Theme.success; soft: true }
    Badge { id: lot; textKey: "EventsCommon-Lottery"; tone: Theme.warning; soft: true }
}
