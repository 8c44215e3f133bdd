import QtQuick
import Korvel.Platform
import Korvel.Articles

UserBlockConfirmDialogView {
    id: view

    blockButton: block
    backKeyButton: cancel

    DialogPanel {
        titleKey: "ArticleCommentUserBlockConfirmTitle"
        buttons: [
            SecondaryButton { id: cancel; textKey: "DialogCancel" },
            PrimaryButton {
                id: block
                color: view.offersBlock ? Theme.danger : Theme.accent
                textKey: view.offersBlock ? "ArticleCommentUserBlockConfirmBlockLabel"
                                          : "ArticleCommentUserBlockConfirmUnblockLabel"
            }
        ]

        BodyText {
            textKey: view.offersBlock ? "ArticleCommentUserBlockConfirmBlockMessage"
                                      : "ArticleCommentUserBlockConfirmUnblockMessage"
            color: Theme.textSecondary
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
