import QtQuick
import Korvel.Platform
import Korvel.Home

HomeMainArticleItemView {
    id: card

    buttonMainArticle: area
    rawImageMainArticle: picture
    textMainArticleTitle: title
    mainArticleInfoBg: counts
    commentRoot: comments
    commentCountLabel: comments.label
    likeRoot: likes
    likeCountLabel: likes.label
    dateLabel: date
    hashTagLabel: tags
    articleLabelGroup: labels
    articleLabelImage: Picture {}
    positionListener: listener
    width: 600
    height: 490

    HomeMainArticleItemPositionListener { id: listener; anchors.fill: parent }
    Picture {
        id: picture
        anchors.fill: parent
        fillMode: Picture.Crop
        radius: 24

        StandIn {}
    }
    Shade {
        radius: picture.radius
        tone: Theme.alpha(Theme.ink, 0.96)
    }
    Row {
        id: labels
        x: 20
        y: 22
        spacing: Theme.gapTiny
    }
    Rectangle {
        id: counts
        anchors { top: parent.top; right: parent.right; margins: Theme.gapSmall }
        width: countRow.width + 36
        height: 46
        radius: 23
        color: Theme.scrim

        Row {
            id: countRow
            anchors.centerIn: parent
            spacing: Theme.gapSmall

            CountText { id: comments; icon: "chat_bubble_outline"; color: Theme.text }
            CountText { id: likes; icon: "favorite_border"; color: Theme.text }
        }
    }
    HeadingText {
        id: title
        anchors { left: parent.left; right: parent.right; bottom: tags.top; margins: 28; bottomMargin: Theme.gapTiny }
        fontSize: 32
        lineHeight: 0.95
        maxLines: 2
        color: card.browsed ? Theme.textMuted : Theme.text
    }
    SmallText {
        id: tags
        anchors { left: title.left; right: date.left; bottom: parent.bottom; rightMargin: Theme.gapSmall; bottomMargin: Theme.gap }
        maxLines: 1
        color: Theme.accentText
    }
    SmallText {
        id: date
        anchors { right: title.right; bottom: tags.bottom }
        color: Theme.textSecondary
    }
    DefaultButton {
        id: area
        anchors.fill: parent

        PressWash { radius: picture.radius }
    }
}
