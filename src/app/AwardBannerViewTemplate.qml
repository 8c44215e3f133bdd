import QtQuick
import Korvel.Platform
import Korvel.Shell

AwardBannerView {
    id: view

    // What the banner takes from the top of the screen while it is shown.
    readonly property real room: visible ? (banner.height + 2 * view.restingY) * drop.value : 0

    anchors.fill: parent
    visible: false
    textTitle: title
    textSubtitle: subtitle
    bannerAnimation: drop
    awardButton: banner

    Rectangle { width: parent.width; height: view.room; color: Theme.ink }
    Animator {
        id: drop

        AnimatorState { name: "Drop"; duration: 450; ease: Ease.OutQuart }
    }
    DefaultButton {
        id: banner
        x: Theme.margin
        y: -height + (view.restingY + height) * drop.value
        width: parent.width - 2 * Theme.margin
        height: 136

        Panel {
            anchors.fill: parent
            color: Theme.bar
            border { width: Theme.hairline; color: Theme.warning; pixelAligned: false }
        }
        PressWash { radius: Theme.radius }
        Rectangle {
            id: medal
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 88
            height: width
            radius: width / 2
            color: Theme.warning

            Icon { anchors.centerIn: parent; name: "star"; size: 56; color: Theme.bar }
        }
        Stack {
            anchors { left: medal.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            width: arrow.x - x
            spacing: 0

            HeadingText { id: title; textKey: "AwardBannerDefaultTitle"; shrinkToFit: true }
            CaptionText { id: subtitle; textKey: "AwardBannerDefaultSubtitle"; shrinkToFit: true }
        }
        Icon {
            id: arrow
            anchors { right: parent.right; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
            name: "chevron_right"
            color: Theme.textMuted
        }
    }
}
