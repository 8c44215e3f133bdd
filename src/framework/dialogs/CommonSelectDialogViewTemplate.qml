import QtQuick
import Korvel.Platform
import Korvel.Shell

CommonSelectDialogView {
    id: root

    title: dialog.titleLabel
    content: dialog.textLabel
    backgroundFilter: dialog.backgroundFilter
    buttonYes: yes
    buttonNo: no

    CommonDialogPanel {
        id: dialog
        view: root
        // Yes stands to the right of no, or above it.
        buttons: Grid {
            readonly property real childWidth: root.isVertical ? width : (width - spacing) / 2

            width: parent.childWidth
            columns: root.isVertical ? 1 : 2
            spacing: Theme.gapSmall
            layoutDirection: root.isSwapped ? Qt.LeftToRight : Qt.RightToLeft

            CommonDialogButton {
                id: yes
                text: root.textButtonYes
                color: root.isHighlighted ? Qt.darker(Theme.success, 1.2) : Theme.accent
            }
            CommonDialogButton {
                id: no
                text: root.textButtonNo
                color: root.noButtonColor.a > 0 ? root.noButtonColor : root.isHighlighted ? Theme.danger : Theme.fill
            }
        }
    }
}
