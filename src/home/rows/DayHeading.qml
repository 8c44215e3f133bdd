import QtQuick
import Korvel.Platform
import Korvel.Home

DayHeadingView {
    id: heading

    dateText: date
    width: parent?.childWidth ?? parent?.width
    height: FeedMetrics.dateTextHeight

    Rectangle {
        anchors.fill: parent
        color: Theme.panel
    }
    HeadingText {
        id: date
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        fontSize: Theme.fontBody
    }
    Badge {
        anchors { left: date.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
        height: 30
        visible: heading.dayOfWeek >= 0
        soft: true
        tone: heading.dayOfWeek === 0 ? Theme.danger : heading.dayOfWeek === 6 ? Theme.accent : Theme.textMuted
        textKey: "HomeWeekday" + Math.max(heading.dayOfWeek, 0)
    }
}
