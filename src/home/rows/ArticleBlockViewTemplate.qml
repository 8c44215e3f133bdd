import QtQuick
import Korvel.Platform
import Korvel.Home

ArticleBlockView {
    id: row

    button: area
    thumbImage: picture
    badgeNew: fresh
    textTitle: title
    tagName: tags
    dateText: date
    commentIcon: comments
    commentCountLabel: comments.label
    likeIcon: likes
    likeCount: likes.label
    articleLabelGroup: labels
    articleLabelImage: Picture {}
    normalBgColor: "transparent"
    visitedBgColor: Theme.alpha(Theme.ink, 0.12)
    underlineColor: Theme.divider
    width: parent?.childWidth ?? parent?.width
    height: FeedMetrics.articleBlockHeight

    RowButton {
        id: area
        color: row.visited ? row.visitedBgColor : row.normalBgColor
        lineColor: row.underlineColor
    }
    Thumbnail {
        id: picture
        x: Theme.margin
        y: Theme.gap
        width: 256
        height: row.height - 2 * y
        radius: 14
        color: row.visited ? Theme.textMuted : "white"

        Badge {
            id: fresh
            x: Theme.gapTiny
            y: Theme.gapTiny
            height: 32
            textKey: "HomeArticleNew"
        }
        Row {
            id: labels
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gapTiny }
            spacing: 6
        }
    }
    HeadingText {
        id: title
        anchors { left: picture.right; right: parent.right; leftMargin: Theme.gap; rightMargin: Theme.margin }
        y: picture.y - 6
        fontSize: 27
        maxLines: 3
        color: row.visited ? Theme.textMuted : Theme.text
    }
    SmallText {
        id: tags
        x: title.x
        width: title.width
        anchors { bottom: facts.top; bottomMargin: 4 }
        maxLines: 1
        color: row.visited ? Theme.textMuted : Theme.accentText
    }
    Row {
        id: facts
        x: title.x
        height: 30
        anchors { bottom: picture.bottom; bottomMargin: -2 }
        spacing: Theme.gap

        SmallText { id: date; visible: false }
        CountText { id: comments; icon: "chat_bubble_outline" }
        CountText { id: likes; icon: "favorite_border"; visible: false }
    }
}
