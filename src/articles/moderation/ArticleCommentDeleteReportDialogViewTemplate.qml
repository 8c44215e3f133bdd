import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Articles

ArticleCommentDeleteReportDialogView {
    id: view

    title: dialog.titleLabel
    subtitle: terms
    confirmButton: confirm
    backKeyButton: cancel
    reasonList: reasons
    reasonTemplate: ChoiceRow { group: choices }
    detailField: detail

    ToggleGroup { id: choices }
    DialogPanel {
        id: dialog
        buttons: [
            SecondaryButton { id: cancel; textKey: "DialogCancel" },
            DangerButton { id: confirm }
        ]

        BodyText {
            id: terms
            fontSize: view.isReport ? Theme.fontCaption : Theme.fontBody
            color: Theme.textSecondary
            horizontalAlignment: view.isReport ? Text.AlignLeft : Text.AlignHCenter
        }
        Stack {
            visible: view.isReport

            FieldLabel { textKey: "ArticleCommentDialog-Report-Reason" }
            Stack {
                id: reasons
                spacing: 0
            }
            FieldLabel { textKey: "ArticleCommentDialog-Report-Detail" }
            TextArea {
                id: detail
                height: 200
                characterLimit: 200
            }
        }
    }
}
