import QtQuick
import Korvel.Platform
import Korvel.Home

EachDayArticleAreaView {
    heading: day
    rows: column
    articleBlockViewBase: ArticleBlockViewTemplate {}

    DayHeading { id: day }
    Stack {
        id: column
        y: day.height
        spacing: 0
    }
}
