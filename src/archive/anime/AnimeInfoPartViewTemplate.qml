import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Archive

AnimeInfoPartView {
    posterImage: poster
    posterButton: enlarge
    titleLabel: title
    publishFormatFrame: chip
    publishFormatLabel: format
    publishDateLabel: date
    linkButton: link
    width: parent.width
    height: Math.max(poster.height, texts.height) + 2 * Theme.gap

    Thumbnail {
        id: poster

        x: Theme.margin
        y: Theme.gap
        width: 150
        height: 210
        fillMode: Picture.Fit

        DefaultButton { id: enlarge; anchors.fill: parent }
    }
    Stack {
        id: texts

        x: poster.x + poster.width + Theme.gap
        y: Theme.gap
        width: parent.width - x - Theme.margin
        spacing: 10

        Rectangle {
            id: chip

            width: format.width + Theme.gap
            height: 38
            radius: 8
            color: Theme.alpha(format.color, 0.16)

            Label { id: format; anchors.centerIn: parent; fontSize: Theme.fontSmall; bold: true }
        }
        HeadingText { id: title; maxLines: 3 }
        CaptionText { id: date }
        OutlineButton { id: link; width: implicitWidth; compact: true; trailingIcon: "open_in_new"; textKey: "AnimeListLinkButton" }
    }
    Divider { anchors.bottom: parent.bottom }
}
