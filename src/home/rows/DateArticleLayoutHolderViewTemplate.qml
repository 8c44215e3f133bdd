import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Home

DateArticleLayoutHolderView {
    heading: day
    customVerticalLayoutGroup: rows
    rowTemplate: ArticleBlockViewTemplate {}
    movieGroupTemplate: DateNewMovieGroupViewTemplate {}
    dayTexture: ["home/week/mon.png", "home/week/tue.png", "home/week/wed.png", "home/week/thu.png",
        "home/week/fri.png", "home/week/sat.png", "home/week/sun.png"]
    width: parent?.childWidth ?? parent?.width
    height: day.height + rows.height

    DayHeading { id: day }
    CustomVerticalLayoutGroup {
        id: rows
        y: day.height
        width: parent.width
    }
}
