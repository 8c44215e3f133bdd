import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Articles

UserCommentsView {
    id: root

    helpButton: help
    commentList: list
    snapScrollView: pager
    articlesTabButton: articlesTab
    bookmarksTabButton: bookmarksTab
    rankImage: details.rankImage
    equippedBadgeImage: details.equippedBadge
    badgeGrid: details.badgeGrid
    badgeCellTemplate: BadgeDisc { size: 80 }
    emptyBadgeCellTemplate: EmptyCell { size: 80 }
    badgeCellPitch: details.cellPitch
    achievementButton: details.achievementButton
    followButton: details.followButton
    blockButton: details.blockButton
    bookmarksButton: details.bookmarksButton
    cardRoot: cards
    cardTemplate: UserOwnCommentsInArticleViewTemplate {}
    bookmarkRoot: bookmarks
    bookmarkTemplate: FavoriteArticleRow {}
    noBookmarksLabel: noBookmarks

    DialogPage {
        titleKey: "Activity-Title"
        actions: HelpIconButton { id: help; helpImageId: 13 }

        YupoScrollRect {
            id: list
            anchors.fill: parent

            // The header goes up with the list until only its tabs are left.
            data: PointerArea {
                id: header
                y: -Math.max(0, Math.min(list.offset.y, details.height))
                width: list.width
                height: details.height + (root.isOthersUser ? heading.height : tabs.height)

                Rectangle { anchors.fill: parent; color: Theme.panel }
                ActivityDetails { id: details; view: root }
                Divider { y: details.height }
                TabRow {
                    id: tabs
                    y: details.height + Theme.hairline
                    visible: !root.isOthersUser

                    TabButton { id: articlesTab; textKey: "Activity-TabLabel-Articles" }
                    TabButton { id: bookmarksTab; textKey: "Activity-TabLabel-Bookmark" }
                }
                SectionHeading {
                    id: heading
                    y: details.height
                    height: 84
                    visible: root.isOthersUser
                    inset: Theme.margin
                    textKey: "Activity-TabLabel-Articles"
                }
            }

            BaseSnapScrollView {
                id: pager
                y: header.height
                width: list.width
                height: Math.max(list.height - y, root.isShowArticles ? commentsPage.height : bookmarksPage.height)

                Row {
                    Stack {
                        id: commentsPage
                        width: pager.width
                        padding: Theme.gap

                        Notice { visible: root.isBlocked; icon: "block"; tone: Theme.warning; text: root.blockMessage }
                        Stack { id: cards; spacing: Theme.gap }
                        EmptyState {
                            visible: root.hasNoComments && !root.isBlocked
                            icon: "chat_bubble_outline"
                            textKey: "Activity-NoComments-Articles"
                        }
                    }
                    Stack {
                        id: bookmarksPage
                        width: pager.width
                        bottomPadding: Theme.gap

                        Stack { id: bookmarks; spacing: 0 }
                        EmptyState {
                            id: noBookmarks
                            visible: false
                            topPadding: 104
                            icon: "bookmark_border"
                            textKey: "Activity-NoBookmark-Articles"
                        }
                    }
                }
            }
        }
    }
}
