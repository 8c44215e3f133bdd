import QtQuick
import Korvel.Platform
import Korvel.Articles

ArticleCommentReportConfirmDialogView {
    backKeyButton: close

    DialogPanel {
        titleKey: "ArticleCommentReportConfirmationTitle"
        buttons: PrimaryButton { id: close; textKey: "DialogClose" }

        BodyText {
            textKey: "ArticleCommentReportConfirmationDescription"
            color: Theme.textSecondary
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
