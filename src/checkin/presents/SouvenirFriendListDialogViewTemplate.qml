import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Articles
import Korvel.Checkin

SouvenirFriendListDialogView {
    helpButton: help
    friendList: rows
    friendTemplate: FriendListItemTemplate {}
    friendIsEmpty: empty

    DialogPage {
        titleKey: "Souvenir-PresentFriendListTitle"
        actions: HelpIconButton { id: help }

        ScrollStack {
            padding: 0

            Stack { id: rows; spacing: 0 }
            EmptyState { id: empty; icon: "group"; textKey: "SouvenirPresent-FriendIsEmpty" }
        }
    }
}
