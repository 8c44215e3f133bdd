import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

SouvenirCheckInLogsDialogView {
    id: view

    component Total: Panel {
        id: total

        property alias nameKey: name.textKey
        property alias unitKey: unit.textKey
        property alias count: number.text

        width: parent.childWidth
        height: 128
        color: Theme.selected

        SmallText {
            id: name
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            color: Theme.textSecondary
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 46
            spacing: 4

            DisplayText {
                id: number
                width: Math.min(implicitWidth, total.width - unit.width - Theme.gapSmall)
                height: 66
                fontSize: text.length > 6 ? Theme.fontHeading : 44
                shrinkToFit: true
                verticalAlignment: Text.AlignVCenter
            }
            SmallText { id: unit; y: 27; color: Theme.textSecondary }
        }
    }

    helpButton: help
    list: rows
    listIsEmpty: empty

    DialogPage {
        titleKey: "SouvenirLogs-HeadlineLabel"
        actions: HelpIconButton { id: help }

        Rectangle {
            id: head
            width: parent.width
            height: totals.height + 2 * Theme.gap
            color: Theme.panel

            EvenRow {
                id: totals
                y: Theme.gap
                leftPadding: Theme.margin
                rightPadding: Theme.margin

                Total {
                    nameKey: "SouvenirLogs-Headline-CheckInCountLabel"
                    unitKey: "SouvenirLogs-Headline-CheckInCount-EntityLabel"
                    count: view.checkInCount
                }
                Total {
                    nameKey: "SouvenirLogs-Headline-PresentCountLabel"
                    unitKey: "SouvenirLogs-Headline-PresentCount-EntityLabel"
                    count: view.presentCount
                }
                Total {
                    nameKey: "SouvenirLogs-Headline-ReceivedCountLabel"
                    unitKey: "SouvenirLogs-Headline-ReceivedCount-EntityLabel"
                    count: view.receivedCount
                }
            }
        }
        ScrollView {
            anchors { fill: parent; topMargin: head.height }

            SouvenirCheckInLogScrollRect {
                id: rows
                itemBase: SouvenirCheckInLogItemSetTemplate {}
                headerHeight: 76
                logHeight: 176
                bottomPadding: Theme.gap
            }
            EmptyState { id: empty; icon: "history"; textKey: "SouvenirLogs-ListIsEmpty" }
        }
    }
}
