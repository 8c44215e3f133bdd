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
            anchors { fill: parent; topMargin: day.visible ? day.height : 0 }

            CustomVerticalLayoutGroup { id: blocks; width: parent.width }
            EmptyState {
                id: none
                y: Math.max(0, (scroll.height - height) / 2)
                icon: "ondemand_video"
                textKey: "HomeNewMoviesEmpty"
            }
        }
    }
}
