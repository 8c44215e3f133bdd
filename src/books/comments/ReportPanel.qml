import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

// Asks whether to report a comment.
DialogPanel {
    readonly property alias reportButton: report
    readonly property alias cancelButton: cancel

    titleKey: "BookCommentReportDialogTitle"
    buttons: [
        SecondaryButton { id: cancel; textKey: "BookCommentCancelButton" },
        DangerButton { id: report; textKey: "BookCommentReportDialogButton" }
    ]

    CenteredText { textKey: "BookCommentReportDialogDescription" }
}
