import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

StartOpeningView {
    id: root

    readonly property var icons: ["article", "movie", "emoji_events"]
    readonly property bool isLastPage: page === icons.length - 1

    progressBar: frame.progressBar
    snapScrollView: pager
    skipButton: skip
    leftButton: previous
    rightButton: next

    StartPage {
        id: frame
        buttons: PrimaryButton {
            id: skip
            color: root.isLastPage ? Theme.accent : Theme.fill
            textKey: root.isLastPage ? "StartOpeningNextButton" : "StartOpeningSkipButton"
        }

        Item {
            width: parent.childWidth
            height: 540

            SnapScrollView {
                id: pager
                anchors.horizontalCenter: parent.horizontalCenter
                width: 690
                height: parent.height
                maxPage: root.icons.length - 1

                Row {
                    Repeater {
                        model: root.icons

                        Stack {
                            required property int index
                            required property string modelData

                            width: pager.width
                            topPadding: Theme.gapLarge
                            spacing: Theme.margin

                            Emblem { size: 240; icon: modelData }
                            DisplayText { fontSize: 42; textKey: "StartOpeningTitle" + index; horizontalAlignment: Text.AlignHCenter }
                            DialogText { textKey: "StartOpeningDescription" + index }
                        }
                    }
                }
            }
            IconButton { id: previous; y: 116; visible: root.page > 0; icon: "chevron_left"; color: Theme.pressed }
            IconButton { id: next; y: 116; anchors.right: parent.right; visible: !root.isLastPage; icon: "chevron_right"; color: Theme.pressed }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 20
            spacing: Theme.gapSmall

            Repeater {
                model: root.icons.length

                Rectangle {
                    required property int index

                    y: (20 - height) / 2
                    width: index === root.page ? 20 : 10
                    height: width
                    radius: width / 2
                    opacity: index < root.page ? 0.4 : 1
                }
            }
        }
    }
}
