import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Archive

AnimeListPage {
    list: scroll
    container: rows
    emptyState: nothing
    rowTemplate: AnimeInfoPartViewTemplate {}
    separatorTemplate: DateSeparatorPartView {
        dateLabel: heading.label
        width: parent.width
        height: heading.height

        Rectangle { anchors.fill: parent; color: Theme.selected }
        SectionHeading { id: heading; inset: Theme.margin }
    }

    ChildScrollRect {
        id: scroll

        anchors.fill: parent

        Column { id: rows; width: parent.width }
    }
    EmptyState { id: nothing; anchors.centerIn: parent; visible: false; icon: "movie"; textKey: "AnimeListEmpty" }
}
