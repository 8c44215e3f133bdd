import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

StartView {
    id: root
    screenButton: screen
    splashList: [makerScene, titleScene]
    appVersionText: version
    titleKeyVisual: keyVisual
    titleLogoVisual: logoVisual
    titleImage: poster
    logoImage: logo
    versionSafeArea: safeArea

    component MakerCard: Rectangle {
        property alias markOpacity: mark.opacity

        anchors.fill: parent
        color: Theme.ink

        Stack {
            id: mark
            anchors.centerIn: parent
            spacing: Theme.gapTiny

            Icon { name: "auto_awesome"; size: 64; color: Theme.accentText; anchors.horizontalCenter: parent.horizontalCenter }
            HeadingText { text: "K O R V E L   P R O J E C T"; horizontalAlignment: Text.AlignHCenter }
            SmallText { text: "p r e s e n t s"; horizontalAlignment: Text.AlignHCenter }
        }
    }

    Scrim { color: root.background.a > 0 ? root.background : Theme.ground }
    Item {
        id: keyVisual
        anchors.fill: parent
        visible: false

        Picture { id: poster; anchors.fill: parent; fillMode: Picture.Crop }
        Shade { height: parent.height * 0.45 }
        Picture {
            id: logo
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 250 }
            width: 600
            height: 264
            scale: 1.08 - 0.08 * titleScene.shown
        }
    }
    DawnBackdrop {
        id: logoVisual
        visible: false

        AppLogo { y: parent.height * 0.5 - 300 + 28 * (1 - titleScene.shown) }
    }
    SafeAreaUtility {
        id: safeArea

        HeadingText {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 160 }
            visible: root.awaitsTap
            text: "T A P   T O   S T A R T"
            opacity: 0.75 + 0.25 * Math.cos(2 * Math.PI * pulse.value)

            Animator {
                id: pulse
                defaultState: "Pulse"
                AnimatorState { name: "Pulse"; duration: 1800; ease: Ease.Linear; loop: true }
            }
        }
        SmallText {
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
            visible: version.text !== ""
            text: "© KORVEL PROJECT"
        }
        SmallText {
            id: version
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        }
    }

    SplashScene {
        id: makerScene
        noFadeOut: true
        restMs: 200

        MakerCard { markOpacity: makerScene.shown }
        CaptionText {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 160 }
            opacity: 0.6 * makerScene.shown
            textKey: "StartTapToSkip"
        }
    }
    SplashScene {
        id: titleScene
        isLastScene: true
        needFadeInAtSkipIn: true
        inMs: 600
        restMs: 650

        MakerCard { opacity: 1 - titleScene.shown; visible: opacity > 0 }
    }
    Button { id: screen; anchors.fill: parent }
}
