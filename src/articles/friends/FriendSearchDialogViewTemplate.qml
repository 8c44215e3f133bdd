import QtQuick
import Korvel.Platform
import Korvel.Articles

FriendSearchDialogView {
    userId: ownId
    copyUserIdButton: copy
    inputField: field
    executeButton: execute
    backKeyButton: cancel

    DialogPanel {
        titleKey: "Friend-ButtonLabel-Search"
        buttons: [
            SecondaryButton { id: cancel; textKey: "FriendSearch-DialogButtonLabel-Cancel" },
            PrimaryButton { id: execute; textKey: "FriendSearch-DialogButtonLabel-Execute" }
        ]

        Card {
            color: Theme.well

            BodyText { id: ownId; bold: true; horizontalAlignment: Text.AlignHCenter }
            OutlineButton {
                id: copy
                width: implicitWidth
                anchors.horizontalCenter: parent.horizontalCenter
                compact: true
                icon: "content_copy"
                textKey: "CopyUserIDButtonLabel"
            }
        }
        SearchField { id: field; placeholderKey: "FriendSearch-InputField-Placeholder" }
    }
}
