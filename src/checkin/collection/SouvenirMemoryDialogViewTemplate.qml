import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

SouvenirMemoryDialogView {
    // The selected tab opens into the list below it; a line shuts the other off.
    component FolderTab: LabelButton {
        id: tab

        property alias textKey: caption.textKey

        label: caption
        width: parent.childWidth
        height: Theme.controlHeight

        Rectangle { width: parent.width; height: parent.height + radius; visible: tab.selected; radius: Theme.radius; color: Theme.ground }
        Divider { anchors.bottom: parent.bottom; visible: !tab.selected }
        PressWash {}
        BodyText {
            id: caption
            anchors.centerIn: parent
            bold: tab.selected
            color: tab.selected ? Theme.accentText : Theme.textMuted
        }
    }
    component Page: SouvenirList {
        width: pager.width
        height: pager.height
        parentScrollRect: pager
        emptyKey: "Souvenir-MemoryIsEmpty"
    }

    helpButton: help
    souvenirSnapScroll: pager
    souvenirScroll: closed
    limitedSouvenirScroll: limited
    toAllSouvenirButton: closedTab
    toLimitedSouvenirsButton: limitedTab

    DialogPage {
        titleKey: "SouvenirTop-Memory"
        actions: HelpIconButton { id: help }

        Rectangle {
            id: head
            width: parent.width
            height: lines.height
            color: Theme.panel
            clip: true

            Stack {
                id: lines
                spacing: 0

                CaptionText {
                    height: 84
                    textKey: "Souvenir-MemoryListTitle"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                EvenRow {
                    leftPadding: Theme.margin
                    rightPadding: Theme.margin
                    spacing: 0

                    FolderTab { id: closedTab; textKey: "Souvenir-MemoryAllSouvenir" }
                    FolderTab { id: limitedTab; textKey: "Souvenir-MemoryLimitedSouvenir" }
                }
            }
        }
        BaseSnapScrollView {
            id: pager
            anchors { fill: parent; topMargin: head.height }

            Row {
                Page { id: closed }
                Page { id: limited }
            }
        }
    }
}
