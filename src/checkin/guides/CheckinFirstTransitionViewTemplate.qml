import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

CheckinFirstTransitionView {
    id: view

    snapScrollView: pages
    skipButton: skip
    rightButton: next

    PageFrame {
        hasHeader: false
        footer: Rectangle {
            width: parent.width
            height: 132 * view.barScale
            color: Theme.bar

            TextButton {
                id: skip
                x: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                fontSize: Theme.fontBody
            }
            Row {
                anchors.centerIn: parent
                spacing: Theme.gapTiny

                Repeater {
                    model: 3

                    Item {
                        required property int index

                        width: 20
                        height: 20

                        Rectangle {
                            anchors.centerIn: parent
                            width: parent.index === view.page ? 20 : 10
                            height: width
                            radius: width / 2
                            color: Theme.text
                            opacity: parent.index < view.page ? 0.4 : 1
                        }
                    }
                }
            }
            IconButton {
                id: next
                anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                size: 76
                icon: "chevron_right"
                color: Theme.accent
            }
        }

        SnapScrollView {
            id: pages
            anchors.horizontalCenter: parent.horizontalCenter
            width: 690
            height: parent.height
            canGoLeft: true

            Row {
                Repeater {
                    model: ["explore", "place", "card_giftcard"]

                    Item {
                        id: panel

                        required property int index
                        required property string modelData

                        width: pages.width
                        height: pages.height

                        Stack {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: Theme.gapLarge

                            IconDisc {
                                size: 340
                                icon: panel.modelData
                                tone: [Theme.accentText, Theme.success, Theme.warning][panel.index]
                            }
                            DisplayText { textKey: "StartCheckinTitle" + panel.index; horizontalAlignment: Text.AlignHCenter }
                            CenteredText { textKey: "StartCheckinDescription" + panel.index }
                        }
                    }
                }
            }
        }
    }
}
