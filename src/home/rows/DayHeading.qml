import QtQuick
import Korvel.Platform
import Korvel.Home

DayHeadingView {
    id: heading

    dateText: date
    weekImage: week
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
    Picture {
        id: week
        anchors { left: date.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
        width: 70
        height: 30
        visible: false
    }
}
