import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

BookTabPageLoader {
    bookTabTemplate: BrowserTabs {}
    titleDetailTemplate: BrowserTitleDetail {}
    mangaViewerTemplate: BrowserViewer {}
    commentListTemplate: CommentListDialogTemplate {}
    commentEditTemplate: CommentEditDialogTemplate {}
}
