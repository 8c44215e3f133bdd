import QtQuick
import Korvel.Platform
import Korvel.Articles

CommentsWithChildDialogView {
    title: page.titleLabel
    rows: page.rows
    seeMoreButton: page.seeMoreButton
    writeButton: page.writeButton

    CommentsPage { id: page }
}
