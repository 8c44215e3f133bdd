import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Archive

ArchiveDetailLinks {
    id: block

    property alias textKey: heading.textKey
    property bool isBanner: false

    rows: column
    urlView: ArchiveDetailUrlView {
        title: caption
        image: picture
        button: area
        width: column.childWidth
        height: block.isBanner && picture.hasImage ? width / picture.aspect : Theme.rowHeight

        Panel { anchors.fill: parent }
        Picture {
            id: picture

            x: block.isBanner ? 0 : Theme.gapSmall
            y: x
            width: block.isBanner ? parent.width : height
            height: parent.height - 2 * y
            fillMode: Picture.Crop
            radius: block.isBanner ? Theme.radius : Theme.radiusSmall

            // A banner without its picture shows its caption instead.
            StandIn { visible: !block.isBanner && !picture.hasImage; icon: "link" }
        }
        BodyText {
            id: caption

            x: block.isBanner ? Theme.gap : picture.x + picture.width + Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: mark.x - x - Theme.gapSmall
            visible: !block.isBanner || !picture.hasImage
            maxLines: 2
        }
        Icon {
            id: mark

            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            visible: !block.isBanner
            name: "open_in_new"
            size: 34
            color: Theme.textMuted
        }
        DefaultButton {
            id: area

            anchors.fill: parent

            PressWash { radius: Theme.radius }
        }
    }
    width: parent.width
    height: column.y + column.height

    SectionHeading { id: heading; inset: Theme.margin }
    Stack { id: column; y: heading.height + Theme.gapTiny; leftPadding: Theme.margin; rightPadding: Theme.margin }
}
