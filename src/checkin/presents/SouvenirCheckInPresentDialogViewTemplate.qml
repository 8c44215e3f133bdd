import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

SouvenirCheckInPresentDialogView {
    id: view

    helpButton: help
    iconGrid: grid
    iconTemplate: SouvenirIconViewTemplate {}
    listIsEmpty: empty
    tooltip: bubble
    presentButton: present

    DialogPage {
        titleKey: "Souvenir-PresentListTitle"
        actions: HelpIconButton { id: help }
        aboveFooter: Rectangle {
            width: parent.width
            height: present.height + 2 * Theme.gap
            color: Theme.panel

            Row {
                x: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.gapTiny

                DisplayText { text: view.selectedCount; color: view.selectedCount > 0 ? Theme.accentText : Theme.textMuted }
                BodyText { y: 22; text: "/ " + view.maxSelectSouvenirCount; color: Theme.textSecondary }
            }
            PrimaryButton {
                id: present
                anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                width: 520
                icon: "card_giftcard"
                textKey: "SouvenirPresent-ChooseFriend"
            }
        }

        ScrollStack {
            Notice { visible: !empty.visible; icon: "touch_app"; textKey: "SouvenirPresent-Hint" }
            Grid {
                id: grid

                readonly property real childWidth: Math.floor((width - (columns - 1) * spacing) / columns)

                width: parent.childWidth
                columns: 4
                spacing: Theme.gap
            }
            EmptyState { id: empty; icon: "card_giftcard"; textKey: "SouvenirPresent-ListIsEmpty" }
        }
    }
    SouvenirTooltipViewTemplate { id: bubble; parentLayer: view }
}
