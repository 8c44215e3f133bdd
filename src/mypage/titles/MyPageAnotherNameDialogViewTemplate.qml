import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MyPageAnotherNameDialogView {
    helpButton: help
    scrollRect: scroller
    equipSelectAwardButton: equip
    tabAward1Button: first
    tabAwardConnectorButton: connector
    tabAward2Button: second
    list: grid
    listIsEmpty: empty

    // The three side by side read as the title.
    component SlotTab: LabelButton {
        id: tab
        label: caption
        height: 104

        PressWash { radius: Theme.radiusSmall }
        HeadingText {
            id: caption
            anchors.centerIn: parent
            width: parent.width - Theme.gapSmall
            fontSize: tab.muted ? Theme.fontBody : Theme.fontTitle
            bold: !tab.muted
            shrinkToFit: true
            color: tab.muted ? Theme.textMuted : Theme.text
            horizontalAlignment: Text.AlignHCenter
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: tab.selected ? 4 : 2
            color: tab.selected ? Theme.accent : Theme.text
        }
    }

    originChoice: MyPageAnotherNameButtonView {
        id: choice
        width: (grid.width - grid.spacing) / 2
        height: pill.height
        button: pill

        PillButton {
            id: pill
            width: parent.width
            radius: Theme.radius
            icon: selected ? "check" : ""
            color: selected ? Theme.selected : Theme.panel
            borderColor: selected ? Theme.accent : "transparent"
            textColor: choice.isRemoveChoice ? Theme.textMuted : Theme.text
        }
    }
    originHeadline: MyPageAnotherNameHeaderView {
        width: grid.width
        height: heading.height
        label: heading.label

        SectionHeading { id: heading }
    }

    DialogPage {
        titleKey: "EditAwardLabel-HeadlineLabel"
        actions: HelpIconButton { id: help }
        aboveFooter: ActionBar {
            PrimaryButton { id: equip; textKey: "EditBadgeLabel-EquipSelectBadge" }
        }

        Rectangle {
            id: slots
            width: parent.width
            height: tabs.height + 2 * Theme.margin
            color: Theme.panel

            Row {
                id: tabs
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -Theme.gapTiny
                spacing: Theme.gapSmall

                SlotTab { id: first; width: 250 }
                SlotTab { id: connector; width: 154 }
                SlotTab { id: second; width: 250 }
            }
        }
        ScrollStack {
            id: scroller
            anchors.topMargin: slots.height

            Grid { id: grid; width: parent.childWidth; columns: 2; spacing: Theme.gapSmall }
            EmptyState { id: empty; icon: "workspace_premium"; textKey: "EditAkaLabelListIsEmpty" }
        }
    }
}
