import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

SouvenirCheckInTopDialogView {
    id: view

    component Shortcut: DefaultButton {
        id: shortcut

        property alias icon: glyph.name
        property alias textKey: caption.textKey

        width: parent.childWidth
        height: 124

        Panel { anchors.fill: parent }
        PressWash { radius: Theme.radius }
        Icon {
            id: glyph
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            color: Theme.accentText
        }
        CaptionText {
            id: caption
            anchors.horizontalCenter: parent.horizontalCenter
            y: 72
            bold: true
            color: Theme.text
        }
    }

    bannerContainer: bannerBox
    banner: picture
    closeBannerButton: closeBanner
    helpButton: help
    currentCheckins: current
    availableCheckins: available
    memoryButton: memory
    presentButton: present
    logButton: log
    limitedAreaButton: limited
    areaList: tiles
    areaTemplate: CheckInStatusByAreaViewTemplate {}
    noAreas: empty

    DialogPage {
        titleKey: "SouvenirTop-Title"
        actions: HelpIconButton { id: help }

        ScrollStack {
            spacing: Theme.gapSmall

            Item {
                id: bannerBox
                visible: false
                width: parent.childWidth
                height: picture.height

                GenericBannerViewTemplate { id: picture }
                IconButton {
                    id: closeBanner
                    anchors { right: parent.right; top: parent.top; margins: Theme.gapTiny }
                    size: 56
                    iconSize: 34
                    icon: "close"
                    color: Theme.scrim
                }
            }
            Card {
                color: Theme.selected
                spacing: Theme.gapTiny

                Item {
                    width: parent.childWidth
                    height: 84

                    IconText {
                        anchors.verticalCenter: parent.verticalCenter
                        icon: "place"
                        iconColor: Theme.warning
                        textKey: "SouvenirTop-Total"
                        fontSize: Theme.fontBody
                        color: Theme.text
                    }
                    Row {
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        spacing: Theme.gapTiny

                        DisplayText { id: current; fontSize: 68 }
                        TitleText { y: 38; text: "/"; color: Theme.textSecondary }
                        TitleText { id: available; y: 38; color: Theme.textSecondary }
                    }
                }
                ProgressBar { value: view.progress; tone: Theme.warning }
            }
            EvenRow {
                Shortcut { id: memory; icon: "photo_album"; textKey: "SouvenirTop-Memory" }
                Shortcut { id: present; icon: "card_giftcard"; textKey: "SouvenirTop-Present" }
                Shortcut { id: log; icon: "history"; textKey: "SouvenirTop-Log" }
            }
            SectionHeading { textKey: "SouvenirTop-Areas" }
            PillButton {
                id: limited
                icon: "schedule"
                trailingIcon: "chevron_right"
                textKey: "SouvenirTop-Limited"
                radius: Theme.radius
                color: Theme.alpha(Theme.warning, 0.16)
                textColor: Theme.warning
            }
            Grid {
                id: tiles

                readonly property real childWidth: (width - spacing) / 2

                width: parent.childWidth
                columns: 2
                spacing: Theme.gapSmall
            }
            EmptyState { id: empty; icon: "place"; textKey: "SouvenirTop-NoAreas" }
        }
    }
}
