import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Home

RecommendAreaView {
    scrollView: carousel
    cards: row
    userNameText: greeting.label
    cardTemplate: HomeMainArticleItemViewTemplate {}

    SectionHeading {
        id: greeting
        y: 10
        inset: Theme.margin
    }
    ChildScrollRect {
        id: carousel
        anchors { fill: parent; topMargin: 88 }
        horizontal: true
        vertical: false

        Row {
            id: row
            leftPadding: Theme.margin
            rightPadding: Theme.margin
            spacing: 20
        }
    }
}
