import QtQuick
import Korvel.Platform
import Korvel.Home

PickupArticleItemAreaView {
    articleTitle: title
    button: area
    width: parent?.width
    height: FeedMetrics.pickupItemHeight

    RowButton { id: area }
    BodyText {
        id: title
        anchors { left: parent.left; right: chevron.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        fontSize: 26
        markup: true
        maxLines: 1
    }
    Icon {
        id: chevron
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        name: "chevron_right"
        size: 36
        color: Theme.textMuted
    }
}
