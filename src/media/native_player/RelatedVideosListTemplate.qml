import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Media

RelatedVideosList {
    id: list

    width: parent?.width
    titleContainer: heading
    relatedVideoContainer: window
    rows: column
    seeMoreButtonContainer: foot
    seeMoreButton: more
    seeMoreLabel: more.label
    emptyNote: empty
    fold: folding
    rowTemplate: RelatedVideoViewPart {
        id: item
        button: line
        thumbnail: line.thumbnail
        title: line.title
        width: list.width
        height: list.relatedVideoHeight

        MovieLine { id: line; row: item }
    }

    FoldAnimator { id: folding }
    SectionHeading { id: heading; inset: Theme.margin; textKey: "MovieRelatedVideos" }
    Item {
        id: window
        y: heading.height
        width: parent.width
        clip: true

        Column { id: column }
        EmptyState { id: empty; anchors.centerIn: parent; padding: 0; icon: "movie"; textKey: "MovieNoRelatedVideos" }
    }
    Item {
        id: foot
        anchors.top: window.bottom
        width: parent.width
        height: Theme.controlHeight

        TextButton {
            id: more
            anchors.centerIn: parent
            trailingIcon: list.isExpanded ? "expand_less" : "expand_more"
        }
    }
}
