import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Home

HomeArticlePreviewListDialogView {
    id: view

    scrollSnapRect: pages
    scrollViewListPreviews: cards
    buttonClose: close
    animator: motion
    cardTemplate: HomeArticlePreviewListItemView {
        rawImageBanner: picture
        textPeriod: date
        textTitle: title
        textTags: tags
        buttonShowDetails: details
        width: pages.pageSize
        height: pages.height

        Panel {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - Theme.gap
            height: parent.height
            radius: Theme.radiusLarge

            Stack {
                padding: Theme.gap
                spacing: Theme.gapTiny

                Thumbnail { id: picture; width: parent.childWidth; height: pages.height - 390 }
                Gap { size: Theme.gapTiny }
                SmallText { id: date }
                HeadingText { id: title; maxLines: 3 }
                CaptionText { id: tags; maxLines: 1; color: Theme.accentText }
            }
            PrimaryButton {
                id: details
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                textKey: "HomeButtonTextDisplayDetails"
            }
        }
    }

    Item {
        anchors.fill: parent
        opacity: motion.value

        OpenCloseAnimator { id: motion }
        Scrim { color: Theme.alpha(Theme.ink, 0.88) }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap

            BaseSnapScrollView {
                id: pages
                width: view.width
                height: Math.min(800, view.height - 240)
                pageSize: 624

                Row { id: cards; x: (pages.width - pages.pageSize) / 2 }
                EmptyState { visible: view.pageCount === 0; icon: "article"; textKey: "HomePickupWordEmpty" }
            }
            PageDots { anchors.horizontalCenter: parent.horizontalCenter; count: view.pageCount; current: pages.page }
            IconButton { id: close; anchors.horizontalCenter: parent.horizontalCenter; icon: "close"; color: Theme.raised }
        }
    }
}
