import QtQuick
import Korvel.Platform
import Korvel.Shell

MainSceneView {
    id: main

    anchors.fill: parent
    baseScreen: safeArea
    mainScreen: screens
    mainScreenBlock: screensBlocker
    footerScreen: footer
    rootCanvasTransform: overlays
    loadingScreen: loading
    fadeInAnimator: Animator {
        onValueChanged: {
            parent.opacity = current === "LeftSlideIn" ? 1 : value
            parent.x = (1 - value) * (current === "LeftSlideIn" ? parent.width : current === "FadeIn" ? 0 : 160)
        }
        value: 1

        AnimatorState { name: "FadeIn"; ease: Ease.OutQuad }
        AnimatorState { name: "LeftSlideIn" }
        AnimatorState { name: "FadeAndLeftSlideIn" }
    }

    Rectangle {
        anchors.fill: parent
        color: main.bootColor
    }
    SafeAreaUtility {
        id: safeArea

        // The award banner takes its own room at the top, so that it covers no heading or control of what lies below.
        Item {
            id: app
            y: award.room
            width: parent.width
            height: parent.height - award.room

            Item {
                id: screens
                width: parent.width
                height: parent.height - main.footerHeight
            }
            InputBlocker {
                id: screensBlocker
                anchors.fill: screens
            }
            Item {
                id: footer
                y: parent.height - height
                width: parent.width
                height: main.isFooterFullScreen ? parent.height : main.footerHeight
            }
            Item {
                id: overlays
                anchors.fill: parent
            }
            Scrim {
                id: cover
                color: "black"
            }
            DialogManager {
                anchors.fill: parent
                dialogBackgroundCover: cover
            }
        }
        AwardBannerViewTemplate { id: award }
    }
    Item {
        id: loading
        anchors.fill: parent
    }
}
