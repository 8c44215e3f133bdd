import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Home

DateArticleLayoutHolderView {
    heading: day
    customVerticalLayoutGroup: rows
    rowTemplate: ArticleBlockViewTemplate {}
    movieGroupTemplate: DateNewMovieGroupViewTemplate {}
    width: parent?.childWidth ?? parent?.width
    height: day.height + rows.height

    DayHeading { id: day }
    CustomVerticalLayoutGroup {
        id: rows
        y: day.height
        width: parent.width
    }
}
