import QtQuick
import Korvel.Platform
import Korvel.Home

EachDayArticleAreaView {
    heading: day
    rows: column
    articleBlockViewBase: ArticleBlockViewTemplate {}
    weekSpriteTable: ["home/week/sun.png", "home/week/mon.png", "home/week/tue.png", "home/week/wed.png",
        "home/week/thu.png", "home/week/fri.png", "home/week/sat.png"]

    DayHeading { id: day }
    Stack {
        id: column
        y: day.height
        spacing: 0
    }
}
