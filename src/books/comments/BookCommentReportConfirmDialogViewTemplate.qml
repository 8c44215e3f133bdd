import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

BookCommentReportConfirmDialogView {
    backKeyButton: close

    DialogPanel {
        titleKey: "BookCommentReportConfirmationTitle"
        buttons: PrimaryButton { id: close; textKey: "BookCommentCloseButton" }

        CenteredText { textKey: "BookCommentReportConfirmationDescription" }
    }
}
