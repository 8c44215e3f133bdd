import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Media
import Korvel.Notices

AnnouncementDialogView {
    parentWebView: web

    DialogPage {
        hasHeader: false

        WebBody { id: web }
    }
}
