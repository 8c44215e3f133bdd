import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

AllSouvenirDialogView {
    id: view

    component Counter: SpotCounterView {
        id: counter

        property alias tone: bar.tone

        width: parent.childWidth
        height: 148

        Panel { anchors.fill: parent; color: Theme.selected }
        SmallText {
            x: Theme.gap
            y: 14
            width: parent.width - 2 * x
            text: counter.caption
            color: Theme.textSecondary
            shrinkToFit: true
        }
        Row {
            x: Theme.gap
            y: 42
            spacing: Theme.gapTiny

            DisplayText { text: counter.acquiredAmount }
            BodyText { y: 22; text: "/ " + counter.totalAmount; color: Theme.textSecondary }
        }
        ProgressBar { id: bar; x: Theme.gap; y: 118; width: parent.width - 2 * x; height: 10; value: counter.progress }
    }
    component Page: SouvenirList {
        width: parent.width
        height: parent.height
    }

    helpButton: help
    title: region
    leftButton: previous
    rightButton: next
    regionalCounter: regional
    overallCounter: overall
    baseSnapScroll: strip

    DialogPage {
        titleKey: "Souvenir-CollectionTitle"
        actions: HelpIconButton { id: help }

        Rectangle {
            id: head
            width: parent.width
            height: counters.y + counters.height + Theme.gap
            color: Theme.panel

            Item {
                width: parent.width
                height: Theme.barHeight

                NeighbourButton { id: previous }
                TitleText {
                    id: region
                    anchors.centerIn: parent
                    width: 260
                    shrinkToFit: true
                    horizontalAlignment: Text.AlignHCenter
                }
                NeighbourButton { id: next; forward: true }
            }
            EvenRow {
                id: counters
                y: Theme.barHeight
                leftPadding: Theme.margin
                rightPadding: Theme.margin

                Counter { id: regional; visible: !view.isLimitedPage }
                Panel {
                    visible: view.isLimitedPage
                    width: parent.childWidth
                    height: overall.height
                    color: Theme.alpha(Theme.warning, 0.16)

                    Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 28; name: "schedule"; color: Theme.warning }
                    CaptionText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 84
                        textKey: "Souvenir-LimitedTimeTitle"
                        bold: true
                        color: Theme.warning
                    }
                }
                Counter { id: overall; tone: Theme.warning }
            }
        }
        InfiniteSnapScroll {
            id: strip
            anchors { fill: parent; topMargin: head.height }
            content: pages
            childWidth: width
            itemSpacing: 0
            clip: true

            Item {
                id: pages
                width: parent.width
                height: parent.height

                Page {}
                Page {}
                Page {}
                Page {}
                Page {}
            }
        }
    }
}
