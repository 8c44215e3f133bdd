import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Home

DateNewMovieListDialogView {
    dateText: day.dateText
    customVerticalLayout: blocks
    emptyState: none
    blockTemplate: DateNewMovieBlockViewTemplate {}
    headerContorollScrollRect: scroll

    DialogPage {
        titleKey: "HomeNewMovies"

        DayHeading { id: day; visible: !none.visible }
        YupoScrollRect {
            id: scroll
            anchors { fill: parent; topMargin: day.height }

            CustomVerticalLayoutGroup { id: blocks; width: parent.width }
            EmptyState { id: none; icon: "ondemand_video"; textKey: "HomeNewMoviesEmpty" }
        }
    }
}
