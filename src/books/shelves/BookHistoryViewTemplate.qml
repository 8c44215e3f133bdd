import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

BookHistoryView {
    scrollRectParent: page.list
    headerContorollScrollRect: page.list
    contentSection: page.rows
    noRegisteredItemView: empty
    contentItem: BookHistorySetUpView {
        width: parent.width
        height: row.height
        bookButton: row
        image: row.line.picture
        titleName: row.line.heading
        authorName: row.line.caption
        favoriteToggle: row.favorite

        ShelfRow { id: row; hasFavorite: true }
    }

    ShelfPage { id: page; titleKey: "BookHistoryTitle" }
    EmptyState { id: empty; anchors.centerIn: parent; icon: "history"; textKey: "BookFooterHistory-IsEmpty" }
}
