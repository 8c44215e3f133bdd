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
                // A highlighted question asks to destroy or give up something: yes is that choice.
                color: root.isHighlighted ? Theme.danger : Theme.accent
            }
            CommonDialogButton {
                id: no
                text: root.textButtonNo
                color: root.noButtonColor.a > 0 ? root.noButtonColor : Theme.fill
            }
        }
    }
}
