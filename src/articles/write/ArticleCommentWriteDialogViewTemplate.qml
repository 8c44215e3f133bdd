import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Articles

ArticleCommentWriteDialogView {
    id: view

    textField: field
    submitButton: submit
    openBrowserButton: site
    shareButtons: [share, inlineShare]

    DialogPage {
        id: page
        anchors.bottomMargin: view.keyboardHeight
        actions: IconButton { id: share; icon: "share" }
        inFooter: WriteCommentButton {
            id: submit
            icon: "send"
            textKey: "ArticleCommentDialogSendButton"
        }

        SiteButton {
            id: site
            parent: page.header
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
        }
        ScrollStack {
            Card {
                spacing: Theme.gapTiny

                IconText {
                    visible: text !== ""
                    icon: "reply"
                    text: view.author
                    color: Theme.accentText
                }
                BodyText {
                    text: view.title
                    bold: view.author === ""
                    maxLines: 3
                }
                SmallText { text: view.date }
            }
            IconText {
                icon: "account_circle"
                text: view.userName
                fontSize: Theme.fontBody
            }
            TextArea {
                id: field
                height: 340
                placeholderKey: "ArticleCommentDialogPlaceholder"
                counter: true
                counterLabel.text: text.length + "/" + view.maxCharacters
                counterLabel.color: invalid ? Theme.dangerText : Theme.textMuted
            }
            TextButton {
                id: inlineShare
                width: implicitWidth
                icon: "share"
                textKey: "HomeArticleDetailWebDialogInLineShareButton"
            }
            Card {
                color: Theme.well
                spacing: Theme.gapTiny

                IconText {
                    icon: "info"
                    textKey: "ArticleCommentDialogPenaltyTitle"
                    color: Theme.warning
                }
                CaptionText { textKey: "ArticleCommentDialogPenaltyDescription" }
            }
        }
    }
}
