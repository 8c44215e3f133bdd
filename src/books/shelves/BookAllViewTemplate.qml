import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

BookAllView {
    scrollRectParent: page.list
    headerContorollScrollRect: page.list
    contentSection: page.rows
    contentItem: BookAllSetUpView {
        width: parent.width
        height: row.height
        bookButton: row
        image: row.line.picture
        titleName: row.line.heading
        authorName: row.line.caption
        favoriteToggle: row.favorite

        ShelfRow { id: row; hasFavorite: true }
    }

    ShelfPage { id: page; titleKey: "BookFooterAllProducts" }
}
