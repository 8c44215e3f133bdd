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
                // Red only for an answer that destroys; a highlighted question otherwise keeps the accent for yes.
                color: root.yesDestroys ? Theme.danger : Theme.accent
            }
            CommonDialogButton {
                id: no
                text: root.textButtonNo
                // A highlighted question sets no back further, as an outline.
                color: root.noButtonColor.a > 0 ? root.noButtonColor : root.isHighlighted ? "transparent" : Theme.fill
                borderColor: root.noButtonColor.a > 0 || !root.isHighlighted ? "transparent" : Theme.outline
            }
        }
    }
}
