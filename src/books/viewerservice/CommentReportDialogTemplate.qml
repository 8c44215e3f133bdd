import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

CommentReportDialog {
    reportButton: panel.reportButton
    closeButton: panel.cancelButton

    ReportPanel { id: panel }
}
