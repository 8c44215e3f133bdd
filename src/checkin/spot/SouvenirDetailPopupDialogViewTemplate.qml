import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

SouvenirDetailPopupDialogView {
    id: view

    // A tab's page: its children scroll when they do not fit above its `actions`.
    component TabPage: Item {
        id: page

        required property ScrollView pager
        default property alias contents: column.data
        property alias actions: foot.data
        // The height that the children may fill above the actions, less the gaps between `count` of them.
        function room(count) {
            return foot.y - column.topPadding - column.bottomPadding - (count - 1) * column.spacing
        }

        width: pager.width
        height: pager.height

        ChildScrollRect {
            id: scroll
            width: parent.width
            room: foot.y - (cue.overflows(foot.y) ? cue.cueRoom : 0)
            parentScrollRect: page.pager
            scrollEnabled: column.height > height

            Stack { id: column; padding: Theme.margin; topPadding: Theme.gap; bottomPadding: Theme.gapSmall }
        }
        ScrollFade { id: cue; view: scroll; extent: column.height; cue: true }
        Stack {
            id: foot
            anchors.bottom: parent.bottom
            padding: Theme.margin
            topPadding: Theme.gapSmall
            bottomPadding: 0
            spacing: Theme.gapTiny
        }
    }
    component Count: Rectangle {
        readonly property alias label: caption

        width: parent.childWidth
        height: 64
        radius: Theme.radiusSmall
        color: Theme.well

        CaptionText {
            id: caption
            anchors.centerIn: parent
            width: parent.width - Theme.gap
            shrinkToFit: true
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
        }
    }

    snapScrollView: pages
    spotTab: first
    souvenirTab: second
    closeButton: close
    spotName: name
    spotImage: picture
    spotDescription: aboutSpot
    openMapButton: map
    shareButton: share
    checkInMarquee: marquee.label
    checkInButton: checkIn
    helpCheckInButton: help
    maintenanceText: maintenance.label
    souvenirImage: souvenir.picture
    souvenirDescription: aboutSouvenir
    presentableCount: presentable.label
    receivedCount: received.label
    presentButton: present

    DialogPanel {
        id: dialog
        panelWidth: 690
        padding: 0
        spacing: 0

        TabRow {
            color: "transparent"

            TabButton { id: first; textKey: "SouvenirDetail-TabLabel-SpotDetail" }
            TabButton { id: second; textKey: "SouvenirDetail-TabLabel-SouvenirDetail" }
        }
        BaseSnapScrollView {
            id: pages
            width: parent.width
            height: Math.min(view.showsCheckIn ? 900 : 760, Math.round(dialog.maxHeight) - 240)

            Row {
                TabPage {
                    id: spotPage
                    pager: pages
                    actions: [
                        Notice { id: maintenance; visible: view.isUnderMaintenance; icon: "build"; tone: Theme.warning },
                        Callout { id: marquee; visible: help.visible },
                        PrimaryButton { id: checkIn; visible: view.showsCheckIn; icon: "place" },
                        CheckInHelpLink { id: help; visible: view.showsCheckIn && !view.isUnderMaintenance }
                    ]

                    // The picture fills what the texts and actions leave; a short screen scrolls rather than squeeze it.
                    Thumbnail {
                        id: picture
                        height: Math.max(110, Math.min(320, spotPage.room(4) - name.height - links.height - aboutSpot.height))
                        icon: "place"
                        radius: Theme.radius
                    }
                    TitleText { id: name }
                    EvenRow {
                        id: links
                        OutlineButton {
                            id: map
                            compact: true
                            icon: "map"
                            textKey: "SouvenirDetail-SpotContent-OpenMapButtonLabel"
                        }
                        OutlineButton {
                            id: share
                            compact: true
                            icon: "share"
                            textKey: "SouvenirDetail-SpotContent-ShareButtonLabel"
                        }
                    }
                    CaptionText { id: aboutSpot; fontSize: 26 }
                }
                TabPage {
                    pager: pages
                    actions: [
                        EvenRow {
                            bottomPadding: Theme.gapSmall

                            Count { id: presentable }
                            Count { id: received }
                        },
                        Callout {
                            visible: view.isSouvenirKnown
                            textKey: "SouvenirDetail-SouvenirContent-PresentButtonMarquee"
                        },
                        PrimaryButton {
                            id: present
                            icon: "card_giftcard"
                            textKey: "SouvenirDetail-SouvenirContent-PresentButtonLabel"
                        }
                    ]

                    SouvenirFrame {
                        id: souvenir
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: Math.min(420, pages.height - 420)
                        known: view.isSouvenirKnown
                        earned: view.isSouvenirEarned
                    }
                    CenteredText { id: aboutSouvenir; fontSize: 26 }
                }
            }
        }
        Stack {
            padding: Theme.margin
            topPadding: Theme.gapSmall

            SecondaryButton { id: close; textKey: "SouvenirDetail-CloseButtonLabel" }
        }
    }
}
