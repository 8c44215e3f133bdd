import QtQuick
import Korvel.Platform
import Korvel.Shell

CommonHelpView {
    id: view

    component Arrow: IconButton {
        size: 72
        iconSize: 48
        color: Theme.raised
    }

    dialogObject: dialog
    snapScrollView: snap
    pictures: strip
    leftArrowButton: left
    rightArrowButton: right
    faqButton: faq
    closeButton: close
    animator: dialog.animator
    helpRawImageBase: Picture {
        width: snap.width
        height: snap.height
        radius: Theme.radius
    }
    indicators: dots
    indicatorsPointImageBase: HelpPageDot {
        id: dot
        width: 20
        height: 20

        Rectangle {
            anchors.centerIn: parent
            width: dot.size
            height: width
            radius: width / 2
            color: Theme.text
            opacity: dot.alpha
        }
    }

    DialogPanel {
        id: dialog
        visible: false
        titleKey: "CommonHelp-Title"
        panelWidth: 690
        padding: Theme.margin
        buttons: [
            SecondaryButton { id: faq; textKey: "CommonHelp-Faq" },
            PrimaryButton { id: close; textKey: "CommonHelp-Close" }
        ]

        // The well has the pictures' shape, so that a page fills it and its neighbours show only while it turns; it
        // takes what the dialog leaves without scrolling.
        Panel {
            readonly property real rest: dialog.padding + dialog.titleLabel.height + 2 * dialog.spacing
                                         + navigation.height + Theme.gapSmall

            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.floor(Math.min(parent.childWidth, (dialog.room - rest) * 4 / 5))
            height: Math.floor(width * 5 / 4)
            color: Theme.well

            SnapScrollView {
                id: snap
                anchors.fill: parent
                canGoLeft: true

                Row { id: strip }
            }
        }
        // A single page keeps its dot, with no arrows.
        Item {
            id: navigation
            width: parent.childWidth
            height: left.height

            Arrow {
                id: left
                visible: view.page > 0
                icon: "chevron_left"
            }
            Row {
                id: dots
                anchors.centerIn: parent
                spacing: Theme.gapTiny
            }
            Arrow {
                id: right
                anchors.right: parent.right
                visible: view.page < view.pageCount - 1
                icon: "chevron_right"
            }
        }
    }
}
