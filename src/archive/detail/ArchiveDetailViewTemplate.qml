import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Home
import Korvel.Archive

ArchiveDetailView {
    id: root

    component FoldButton: TextButton {
        required property Animator motion

        anchors.horizontalCenter: parent.horizontalCenter
        width: 320
        textKey: motion.value < 1 ? "ArchiveDetailButtonLabelDescriptionMore" : "ArchiveDetailButtonLabelDescriptionCollapse"
        trailingIcon: motion.value < 1 ? "expand_more" : ""
    }

    component Fold: Animator {
        AnimatorState { name: "Expand"; duration: 250; fromCurrent: true; to: 1 }
        AnimatorState { name: "Collapse"; duration: 250; fromCurrent: true; to: 0 }
    }

    baseScrollRect: scroll
    imageStrip: strip
    archiveDetailImageScaleView: viewer
    nameText: entryName
    additiveText: additive
    descriptionText: description
    titleText: series.label
    detailButton: moreText
    descriptionFold: textFold
    seriesButton: series
    archiveButton: toArchive
    movieSites: sites
    appearingSeries: appearing
    relatedSeries: related
    relationMechas: mechas
    relationCharacters: characters
    relationOthers: others
    relationSDs: sds
    articlesList: articles
    movieCard: movie
    movieButton: play
    movieThumbnail: still
    channelThumbnail: channel
    movieTitle: movieName
    movieInfo: movieLine

    PageFrame {
        hasHeader: false

        Fold { id: textFold }
        Fold { id: articleFold }
        YupoScrollRect {
            id: scroll

            anchors.fill: parent

            Column {
                width: parent.width
                bottomPadding: bar.height + Theme.gap
                spacing: Theme.gap

                ArchiveImageStrip { id: strip }
                PageDots { anchors.horizontalCenter: parent.horizontalCenter; count: strip.pageCount; current: strip.pageNo }
                Stack {
                    leftPadding: Theme.margin
                    rightPadding: Theme.margin

                    DisplayText { id: entryName; fontSize: 44 }
                    CaptionText { id: additive; color: Theme.accentText }
                    Item {
                        readonly property real folded: Math.min(description.height, root.descriptionHeight)

                        width: parent.childWidth
                        height: folded + Math.ceil((description.height - folded) * textFold.value)
                        clip: true

                        BodyText { id: description; width: parent.width }
                        Shade { visible: moreText.visible; height: 90; tone: Theme.ground; opacity: 1 - textFold.value }
                    }
                    FoldButton { id: moreText; motion: textFold; visible: description.height > root.descriptionHeight }
                    Gap { size: 1 }
                    SecondaryButton { id: series; visible: interactable; icon: "video_library"; trailingIcon: "chevron_right" }
                }
                ArchiveDetailArticlesListView {
                    id: articles

                    rows: articleRows
                    seeMoreButton: moreArticles
                    fold: articleFold
                    rowTemplate: ArticleBlockViewTemplate {}
                    width: parent.width
                    height: articleBlock.height

                    Stack {
                        id: articleBlock

                        spacing: Theme.gapTiny

                        SectionHeading { inset: Theme.margin; textKey: "ArchiveDetailLabelArticles" }
                        Item {
                            width: parent.width
                            height: articles.foldedHeight + Math.ceil((articleRows.height - articles.foldedHeight) * articleFold.value)
                            clip: true

                            Column { id: articleRows; width: parent.width }
                        }
                        FoldButton { id: moreArticles; motion: articleFold }
                    }
                }
                Stack {
                    id: movie

                    leftPadding: Theme.margin
                    rightPadding: Theme.margin
                    spacing: Theme.gapTiny

                    SectionHeading { textKey: "ArchiveDetailLabelRelationMovie" }
                    DefaultButton {
                        id: play

                        width: parent.childWidth
                        height: movieTexts.y + Math.max(movieTexts.height, channel.height)

                        Thumbnail {
                            id: still

                            width: parent.width
                            radius: Theme.radius

                            Icon { anchors.centerIn: parent; name: "play_circle_filled"; size: 110; opacity: 0.9 }
                        }
                        Avatar { id: channel; y: movieTexts.y; size: 72 }
                        Stack {
                            id: movieTexts

                            x: channel.width + Theme.gapSmall
                            y: still.height + Theme.gapSmall
                            width: parent.width - x
                            spacing: 0

                            HeadingText { id: movieName; fontSize: Theme.fontBody; maxLines: 2 }
                            CaptionText { id: movieLine; maxLines: 1 }
                        }
                    }
                }
                ArchiveTiles { id: mechas; textKey: "ArchiveDetailLabelRelationMechas" }
                ArchiveTiles { id: characters; textKey: "ArchiveDetailLabelRelationCharacters" }
                ArchiveTiles { id: others; textKey: "ArchiveDetailLabelRelation" }
                ArchiveTiles { id: sds; textKey: "ArchiveDetailLabelRelationSds" }
                ArchiveLinkRows { id: sites; textKey: "ArchiveDetailLabelMovie" }
                ArchiveLinkRows { id: appearing; isBanner: true; textKey: "ArchiveDetailLabelTitle" }
                ArchiveLinkRows { id: related; isBanner: true; textKey: "ArchiveDetailLabelRelationTitles" }
                Stack {
                    padding: Theme.margin
                    bottomPadding: 0

                    SmallText { textKey: "ArchiveAlertText"; horizontalAlignment: Text.AlignHCenter }
                    SmallText { textKey: "ArchiveCopyRightText"; horizontalAlignment: Text.AlignHCenter }
                }
            }
        }
        DialogFooterBar {
            id: bar

            y: parent.height - height * root.footerShare
            visible: root.footerShare > 0

            SecondaryButton { id: toArchive; compact: true; opacity: root.footerShare; icon: "apps"; textKey: "FooterArchive" }
        }
    }
    ArchiveZoomViewer { id: viewer; barScale: bar.barScale }
}
