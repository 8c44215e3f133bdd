import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

BookFavoriteView {
    scrollRectParent: page.list
    headerContorollScrollRect: page.list
    contentSection: page.rows
    noRegisteredItemView: empty
    contentItem: BookFavoriteSetUpView {
        width: parent.width
        height: row.height
        bookButton: row
        image: row.line.picture
        titleName: row.line.heading
        authorName: row.line.caption

        ShelfRow { id: row }
    }

    ShelfPage { id: page; titleKey: "BookFooterFavorite" }
    EmptyState { id: empty; anchors.centerIn: parent; icon: "star_border"; textKey: "BookFooterFavorite-IsEmpty" }
}
