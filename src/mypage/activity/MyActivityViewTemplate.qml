import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MyActivityView {
    id: view

    ascendingOrderBtn: ascending
    descendingOrderBtn: descending
    relatedServiceStatusBtn: services
    activityLogsParent: rows

    myActivityLogItemViewTemplate: MyActivityLogItemView {
        width: rows.width
        height: line.height
        logLabel: line.title
        dateLabel: line.date

        DatedLine { id: line }
    }

    DialogPage {
        titleKey: "MyActivityTitle"
        aboveFooter: ActionBar {
            SecondaryButton { id: services; icon: "link"; textKey: "LinkedServicesDialogTitle" }
        }

        ScrollStack {
            Row {
                spacing: Theme.gapSmall

                Chip { id: ascending; textKey: "MyActivityAscending"; selected: view.isAscendingOrder }
                Chip { id: descending; textKey: "MyActivityDescending"; selected: !view.isAscendingOrder }
            }
            Stack { id: rows; spacing: 0 }
        }
    }
}
