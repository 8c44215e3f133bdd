import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

// One reader's comment. Children lie on its like mark; `replies` stands beside that.
Card {
    id: card

    default property alias likeButton: like.data
    property alias replies: marks.data
    property bool isLiked: false
    readonly property alias nameLabel: name
    readonly property alias bodyLabel: body
    readonly property alias dateLabel: date
    readonly property alias countLabel: count.label
    readonly property alias reportButton: report

    spacing: Theme.gapTiny
    contents: [
        Item {
            width: parent.childWidth
            height: name.height

            BodyText { id: name; width: parent.width - date.width - Theme.gap; bold: true; maxLines: 1 }
            SmallText { id: date; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
        },
        BodyText { id: body },
        Item {
            width: parent.childWidth
            height: report.height

            Row {
                id: marks

                Item {
                    id: like
                    width: 140
                    height: report.height

                    IconText {
                        id: count
                        anchors.verticalCenter: parent.verticalCenter
                        icon: card.isLiked ? "favorite" : "favorite_border"
                        fontSize: Theme.fontBody
                        color: card.isLiked ? "#EC1B17" : "#CCCCCC"
                    }
                }
            }
            TextButton {
                id: report
                anchors.right: parent.right
                icon: "flag"
                textKey: "BookCommentReportButton"
                textColor: Theme.textMuted
            }
        }
    ]
}
