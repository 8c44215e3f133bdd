import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Articles

// What the list and a thread share: the rows, the button for more of them, and the write button in the footer.
DialogPage {
    readonly property alias rows: list
    readonly property alias seeMoreButton: more
    readonly property alias writeButton: write

    inFooter: WriteCommentButton { id: write; textKey: "ArticleCommentReply" }

    ScrollStack {
        padding: 0
        stack.bottomPadding: Theme.gapLarge

        Stack {
            id: list
            spacing: 0
        }
        OutlineButton {
            id: more
            x: Theme.margin
            width: parent.width - 2 * x
            visible: false
            textKey: "ArticleCommentSeeMore"
            trailingIcon: "expand_more"
        }
    }
}
