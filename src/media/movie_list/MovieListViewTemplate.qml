import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Media

MovieListView {
    topScrollRect: list
    headerContorollScrollRect: list
    reloadObject: reload
    customVerticalLayoutGroup: rows
    uiNoContent: empty
    rowTemplate: MovieTopItemViewTemplate {}

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
    }
    ChildScrollRect {
        id: list
        anchors { fill: parent; topMargin: header.height }

        ReloadSpinner { id: reload; column: column }
        Column {
            id: column
            width: parent.width

            CustomVerticalLayoutGroup {
                id: rows
                width: parent.width
                topPadding: Theme.gapSmall
            }
        }
    }
    EmptyState {
        id: empty
        anchors.centerIn: parent
        visible: false
        icon: "movie"
        textKey: "MovieNoContent"
    }
    HeaderBar { id: header; textKey: "MovieRecentUpdates" }
}
