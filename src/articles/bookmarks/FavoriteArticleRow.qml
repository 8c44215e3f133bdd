import QtQuick
import Korvel.Platform
import Korvel.Home
import Korvel.Articles

CommentsFavoriteArticleDynamicScrollItem {
    id: row

    articleView: article
    deleteButton: mark
    width: parent?.childWidth ?? parent?.width
    height: article.height

    ArticleBlockViewTemplate {
        id: article
        opacity: row.isFavorite ? 1 : 0.55
    }
    IconButton {
        id: mark
        anchors { right: parent.right; rightMargin: Theme.gapTiny; bottom: parent.bottom; bottomMargin: -10 }
        size: 84
        icon: selected ? "bookmark" : "bookmark_border"
        iconSize: 42
        iconColor: Theme.textSecondary
        selected: row.isFavorite
    }
}
