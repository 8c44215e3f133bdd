import QtQuick
import Korvel.Platform
import Korvel.Home

HomeArticlesRankingItemView {
    id: row

    component Medal: Rectangle {
        anchors.fill: parent
        radius: 14
    }

    button: area
    thumbnail: picture
    titleText: title
    dateText: date
    tagsText: tags
    rankingText: rank
    rankingBackgroundImages: [gold, silver, bronze, plain]
    commentCountObject: comments
    commentsNumText: comments.label
    likeCountObject: likes
    favoriteNumText: likes.label
    width: parent?.childWidth ?? parent?.width
    height: FeedMetrics.rankingItemHeight

    RowButton { id: area }
    Item {
        id: medal
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: 52

        Medal { id: gold; color: "#F2C14E" }
        Medal { id: silver; color: "#CBD3DF" }
        Medal { id: bronze; color: "#D9965B" }
        Medal { id: plain; color: Theme.well }
        HeadingText {
            id: rank
            anchors { centerIn: parent; verticalCenterOffset: -1 }
            fontSize: Theme.fontBody
            color: plain.visible ? Theme.textSecondary : Theme.bar
        }
    }
    Thumbnail {
        id: picture
        anchors { right: parent.right; rightMargin: Theme.margin }
        y: Theme.gap
        width: height * 4 / 3
        height: row.height - 2 * y
        radius: 14
        color: row.visited ? Theme.textMuted : "white"
    }
    HeadingText {
        id: title
        anchors { left: medal.right; right: picture.left; margins: 20 }
        y: picture.y - 6
        fontSize: 26
        maxLines: 2
        color: row.visited ? Theme.textMuted : Theme.text
    }
    SmallText {
        id: tags
        anchors { left: title.left; right: title.right; bottom: facts.top; bottomMargin: 2 }
        maxLines: 1
        color: row.visited ? Theme.textMuted : Theme.accentText
    }
    Row {
        id: facts
        anchors { left: title.left; bottom: picture.bottom; bottomMargin: -4 }
        spacing: Theme.gap

        SmallText { id: date }
        CountText { id: comments; icon: "chat_bubble_outline" }
        CountText { id: likes; icon: "favorite_border" }
    }
}
