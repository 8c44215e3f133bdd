import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Media
import Korvel.Articles

HomeArticleWebDetailsDialogView {
    id: view

    webArea: area
    openBrowserButton: site
    commentCountButton: count
    reminderButton: reminder
    shareButton: share
    writeCommentButton: write
    clip: true

    DialogPage {
        hasHeader: false
        closeIcon: view.closesToHome ? "home" : "collections_bookmark"
        inFooter: WriteCommentButton { id: write }

        WebBody {
            id: area
            anchors { fill: parent; topMargin: header.y + header.height }
        }
        HeaderBar {
            id: header
            y: -height * view.headerSlide

            SiteButton {
                id: site
                parent: header
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
            }
            TextButton {
                id: count
                anchors.verticalCenter: parent.verticalCenter
                icon: "chat_bubble_outline"
                fontSize: Theme.fontHeading
                textColor: Theme.text
            }
            IconButton { id: reminder; icon: "alarm_add" }
            IconButton { id: share; icon: "share" }
        }
    }
}
