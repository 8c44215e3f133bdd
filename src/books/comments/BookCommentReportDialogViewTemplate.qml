import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

BookCommentReportDialogView {
    reportButton: panel.reportButton
    backKeyButton: panel.cancelButton

    ReportPanel { id: panel }
}
