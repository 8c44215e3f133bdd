import QtQuick
import Korvel.Platform
import Korvel.Articles

ArticleCommentMenuDialogView {
    blockButton: block
    reportButton: report
    backKeyButton: close

    DialogPanel {
        titleKey: "ArticleCommentMenuDialogTitle"
        buttons: SecondaryButton { id: close; textKey: "DialogClose" }

        OutlineButton {
            id: block
            icon: "block"
            textKey: "ArticleCommentMenuDialogUserBlock"
            textColor: Theme.dangerText
            borderColor: Theme.danger
        }
        OutlineButton {
            id: report
            icon: "flag"
            textKey: "ArticleCommentMenuDialogCommentReport"
        }
    }
}
