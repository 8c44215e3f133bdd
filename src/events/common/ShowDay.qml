import QtQuick
import Korvel.Platform

// The day of a show, as large as on a printed ticket.
Row {
    readonly property alias year: yearText
    readonly property alias date: dateText
    readonly property alias week: weekText

    spacing: Theme.gapTiny

    BodyText { id: yearText; y: 23; color: Theme.textSecondary }
    DisplayText { id: dateText }
    BodyText { id: weekText; y: 23; color: Theme.textSecondary }
}
