import QtQuick
import Korvel.Platform

// A small feed over its bar of tabs.
Panel {
    component Stroke: Rectangle { height: 14; radius: 6; color: Theme.fill }
    component Story: Item {
        property alias icon: glyph.name
        property color tone

        width: parent.childWidth
        height: 92

        Panel {
            width: 132
            height: parent.height
            radius: Theme.radiusSmall
            color: Theme.alpha(parent.tone, 0.25)

            Icon { id: glyph; anchors.centerIn: parent; size: 56; color: parent.parent.tone }
        }
        Stroke { x: 156; y: 8; width: parent.width - x }
        Stroke { x: 156; y: 38; width: parent.width - x - 90 }
        Stroke { x: 156; y: 70; width: 110; color: parent.tone }
    }
    component Tab: Badge {
        height: 52
        anchors.verticalCenter: parent.verticalCenter
        tone: Theme.fill
    }

    color: Theme.well

    Stack {
        padding: Theme.gap

        Story { icon: "movie"; tone: Theme.accentText }
        Story { icon: "smart_toy"; tone: Theme.warning }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
        spacing: Theme.gapSmall

        Tab { width: 120; textKey: "NewsCategoryDialog-WalkThrough-Home" }
        Tab { width: 150; textKey: "NewsCategoryDialog-WalkThrough-FirstTab"; tone: Theme.accent }
        Tab { width: 120; textKey: "NewsCategoryDialog-WalkThrough-SecondTab" }
        Icon { name: "add_circle"; size: 56; color: Theme.accentText }
    }
}
