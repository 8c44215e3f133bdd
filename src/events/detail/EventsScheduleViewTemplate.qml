import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Events

EventsScheduleView {
    id: schedule

    component PagerButton: EventsSchedulePagerButtonView {
        id: button

        property string icon
        readonly property color ink: interactable ? Theme.text : "#9298A0"

        width: 76
        height: 76
        label: number
        color: selected ? Theme.accent : interactable ? "#6E7680" : "#58626D"

        Rectangle { anchors.fill: parent; radius: Theme.radius; color: button.color }
        PressWash { radius: Theme.radius }
        Label { id: number; anchors.centerIn: parent; bold: true; color: button.ink }
        Icon { anchors.centerIn: parent; visible: name !== ""; name: button.icon; color: button.ink }
    }

    width: parent?.childWidth
    height: pages.y + pages.height
    scroll: pages
    pageContents: strip
    leftButton: previous
    rightButton: next
    pagerButtons: [first, second, third, fourth, fifth]
    itemTemplate: EventsScheduleItemViewTemplate {}
    pageTemplate: EventsSchedulePageView {
        width: schedule.width
        height: column.height
        rows: column

        Stack { id: column }
    }

    // Above the rows, so that a turned page is read from its start.
    Row {
        id: pager
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gapSmall

        PagerButton { id: previous; icon: "chevron_left" }
        PagerButton { id: first }
        PagerButton { id: second }
        PagerButton { id: third }
        PagerButton { id: fourth }
        PagerButton { id: fifth }
        PagerButton { id: next; icon: "chevron_right" }
    }
    BaseSnapScrollView {
        id: pages
        y: pager.height + Theme.gap
        width: parent.width
        height: strip.height
        scrollEnabled: false

        Row { id: strip }
    }
}
