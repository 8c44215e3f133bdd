import QtQuick
import Korvel.Platform

// A drop-down.
Dropdown {
    id: box

    label: chosen
    width: parent?.childWidth ?? parent?.width
    implicitHeight: Theme.controlHeight
    opacity: interactable ? 1 : 0.6

    listTemplate: DropdownList {
        anchors.fill: parent
        panel: sheet
        scroll: scroller
        rows: column
        rowTemplate: ListRow {
            implicitHeight: Math.max(Theme.controlHeight, (label?.height ?? 0) + Theme.gap)
            inset: Theme.gap
            divider: false
            trailingIcon: selected ? "check" : ""
        }

        Panel {
            id: sheet
            height: Theme.barHeight
            color: Theme.bar
            border { width: Theme.hairline; color: Theme.divider; pixelAligned: false }

            ScrollView {
                id: scroller
                anchors { fill: parent; margins: Theme.hairline; topMargin: Theme.gapSmall; bottomMargin: Theme.gapSmall }
                movementType: ScrollView.Clamped

                Stack {
                    id: column
                    spacing: 0
                }
            }
        }
    }

    FieldBox { active: box.expanded }
    PressWash { radius: Theme.radius }
    BodyText {
        id: chosen
        x: Theme.gap
        width: arrow.x - x
        anchors.verticalCenter: parent.verticalCenter
        maxLines: 1
        text: box.caption
    }
    Icon {
        id: arrow
        anchors { right: parent.right; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        name: box.expanded ? "expand_less" : "expand_more"
        color: Theme.textSecondary
    }
}
