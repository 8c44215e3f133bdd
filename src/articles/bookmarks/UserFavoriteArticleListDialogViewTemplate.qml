import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Articles

UserFavoriteArticleListDialogView {
    helpButton: help
    list: rows
    emptyNotice: empty
    contentAnimator: fade

    DialogPage {
        titleKey: "Activity-FavoriteArticleListDialog-HeadlineLabel"
        actions: HelpIconButton { id: help }

        Animator {
            id: fade
            value: 1

            AnimatorState { name: "FadeOut"; duration: Theme.quick; fromCurrent: true; to: 0 }
            AnimatorState { name: "FadeIn"; duration: Theme.normal }
        }
        YupoScrollRect {
            anchors.fill: parent
            opacity: fade.value

            DynamicScrollRect {
                id: rows
                maxItemCount: 0
                bottomPadding: Theme.gap
                itemBase: FavoriteArticleRow {}
            }
        }
        EmptyState {
            id: empty
            anchors.verticalCenter: parent.verticalCenter
            visible: false
            opacity: fade.value
            icon: "bookmark_border"
            textKey: "Activity-FavoriteArticleListDialog-ListIsEmpty"
        }
    }
}
