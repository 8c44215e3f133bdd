import QtQuick
import Korvel.Platform
import Korvel.Home

TopicNewsAreaView {
    itemView: HomeArticlesRankingItemViewTemplate {}
    listGroup: rows
    moreViewButton: more

    BlockHeading {
        id: heading
        textKey: "HomeArticlesRanking-Title"

        TextButton {
            id: more
            textKey: "HomeArticlesRanking-MoreView"
            trailingIcon: "chevron_right"
        }
    }
    Stack {
        id: rows
        y: heading.height
        spacing: 0
    }
}
