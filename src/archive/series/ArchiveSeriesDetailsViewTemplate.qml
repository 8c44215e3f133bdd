import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Archive

ArchiveSeriesDetailsView {
    id: root

    component LogoBand: Rectangle {
        readonly property alias picture: logo

        width: parent.width
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.ink }
            GradientStop { position: 1; color: Theme.panel }
        }

        Picture { id: logo; anchors { fill: parent; margins: Theme.gapSmall } }
    }

    searchButton: search
    seriesName: page.titleLabel
    imageSeriesBanner: band.picture
    imageSeriesBannerForGrid: gridBand.picture
    baseScrollView: rowScroll
    emptyState: nothing
    rows: [mechas, characters, others, sds]
    gridView: gridPage
    gridScrollView: gridScroll
    gridLayout: grid
    gridLabel: gridHeading.label
    backListButton: toList
    gridAnimator: gridMotion
    headerContorollScrollRect: rowScroll
    rightHeaderOperationAreaCorrect: 120

    DialogPage {
        id: page

        actions: ArchiveSearchButtonTemplate { id: search; compact: true }

        YupoScrollRect {
            id: rowScroll

            anchors.fill: parent

            Column {
                width: parent.width
                bottomPadding: Theme.gapLarge
                spacing: Theme.gap

                LogoBand { id: band; height: 280 }
                ArchiveTiles { id: mechas; offersGrid: true; textKey: "ArchiveSeriesGridLabelMecha" }
                ArchiveTiles { id: characters; offersGrid: true; textKey: "ArchiveSeriesGridLabelCharacter" }
                ArchiveTiles { id: others; offersGrid: true; textKey: "ArchiveSeriesGridLabelOther" }
                ArchiveTiles { id: sds; offersGrid: true; textKey: "ArchiveSeriesGridLabelSd" }
                EmptyState { id: nothing; textKey: "ArchiveNoEntries" }
            }
        }
        InputBlocker {
            id: gridPage

            anchors.fill: parent
            opacity: gridMotion.value

            Animator {
                id: gridMotion

                AnimatorState { name: "ShowGrid"; duration: root.millisecondReplaceParentInShow }
                AnimatorState { name: "HideGrid"; duration: 2 * root.millisecondReplaceParentInHide; from: 1; to: 0; ease: Ease.InQuart }
            }
            Rectangle { anchors.fill: parent; color: Theme.ground }
            LogoBand { id: gridBand; height: 140 }
            SectionHeading {
                id: gridHeading

                y: gridBand.height + Theme.gapTiny
                inset: Theme.margin

                TextButton { id: toList; padding: Theme.gapTiny; icon: "view_list"; textKey: "ArchiveSeriesButtonChangeList" }
            }
            YupoScrollRect {
                id: gridScroll

                anchors { fill: parent; topMargin: gridHeading.y + gridHeading.height + Theme.gapTiny }

                Grid {
                    id: grid

                    x: Theme.gapLarge
                    width: parent.width - 2 * x
                    bottomPadding: Theme.gapLarge
                    columns: root.gridColumns
                    spacing: root.gridSpacing
                }
            }
        }
    }
}
