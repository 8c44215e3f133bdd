import QtQuick
import Korvel.Platform
import Korvel.Home
import Korvel.Legacy

HomeArticlesRankingView {
    rowGroup: rows
    moreButton: more
    rowTemplate: HomeArticlesRankingItemViewTemplate {}
    width: parent?.width
    height: column.height

    Stack {
        id: column
        spacing: 0

        BlockHeading { textKey: "HomeArticlesRanking-Title" }
        Stack { id: rows; spacing: 0 }
        TextButton {
            id: more
            height: Theme.controlHeight
            radius: 0
            textKey: "HomeArticlesRanking-MoreView"
            trailingIcon: "chevron_right"
        }
    }
}
