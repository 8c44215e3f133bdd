import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Articles

FriendListDialogView {
    helpButton: help
    searchFriendButton: search
    snapScrollView: tabs.pager
    followListTabButton: tabs.firstTab
    followerListTabButton: tabs.secondTab
    dynamicScrollFollowList: follows.rows
    dynamicScrollFollowerList: followers.rows
    followListIsEmpty: follows.emptyState
    followerListIsEmpty: followers.emptyState
    headerContorollScrollRect: follows
    rightHeaderOperationAreaCorrect: Theme.barHeight

    component Users: ChildScrollRect {
        property alias emptyKey: empty.textKey
        readonly property alias rows: list
        readonly property alias emptyState: empty

        parentScrollRect: parent.pager
        width: parent.pager.width
        height: parent.pager.height

        DynamicScrollRect {
            id: list
            maxItemCount: 0
            bottomPadding: Theme.gap
            itemBase: FriendListItemTemplate {}
        }
        EmptyState {
            id: empty
            anchors.verticalCenter: parent.verticalCenter
            visible: false
            icon: "people_outline"
        }
    }

    DialogPage {
        titleKey: "Friend-Title"
        actions: HelpIconButton { id: help; helpImageId: 12 }
        inFooter: PrimaryButton { id: search; compact: true; icon: "search"; textKey: "Friend-ButtonLabel-Search" }

        TabbedPages {
            id: tabs

            Users { id: follows; emptyKey: "Friend-ListIsEmpty-Follow" }
            Users { id: followers; emptyKey: "Friend-ListIsEmpty-Follower" }
        }
    }
}
