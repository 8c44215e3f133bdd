import QtQuick
import Korvel.Platform
import Korvel.Articles

ArticleCommentReplyListView {
    holder: rows
    seeMoreButton: more
    replyTemplate: ArticleCommentReplyViewTemplate {}
    width: parent?.width
    height: column.height

    Rectangle {
        anchors.fill: parent
        color: Theme.panel
    }
    Column {
        id: column
        x: 72
        width: parent.width - x

        Column {
            id: rows
            width: parent.width
        }
        TextButton {
            id: more
            x: Theme.gapSmall
            height: Theme.controlHeight
            radius: Theme.radius
            trailingIcon: "chevron_right"
        }
    }
}
