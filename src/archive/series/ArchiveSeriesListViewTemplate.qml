import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Archive

ArchiveSeriesListView {
    component SortButton: ArchiveSeriesListSortButtonView {
        property alias icon: chip.icon
        property alias textKey: chip.textKey

        button: chip
        width: chip.width
        height: chip.height

        Chip { id: chip }
    }

    searchButton: search
    buttonSortAscending: ascending
    buttonSortDescending: descending
    scrollButtonListContent: rows
    emptyState: nothing
    rowTemplate: ArchiveSeriesListItemView {
        button: row
        width: parent.width
        height: row.height

        ListRow { id: row; icon: "movie_filter" }
    }

    Scrim { color: Theme.ground }
    YupoScrollRect {
        anchors { fill: parent; topMargin: sortBar.y + sortBar.height }

        Column { id: rows; width: parent.width }
    }
    EmptyState { id: nothing; anchors.centerIn: parent; visible: false; textKey: "ArchiveNoSeries" }
    Rectangle {
        width: parent.width
        height: Theme.barHeight
        color: Theme.bar

        ArchiveSearchButtonTemplate { id: search; anchors.centerIn: parent; width: parent.width - 2 * Theme.gap }
    }
    Rectangle {
        id: sortBar

        y: Theme.barHeight
        width: parent.width
        height: Theme.barHeight
        color: Theme.panel

        HeadingText { x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; textKey: "ArchiveSeriesListLabelSort" }
        Row {
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: 12

            SortButton { id: ascending; isActiveOnStart: true; icon: "arrow_upward"; textKey: "ArchiveSeriesListLabelSortAscending" }
            SortButton { id: descending; icon: "arrow_downward"; textKey: "ArchiveSeriesListLabelSortDescending" }
        }
    }
}
