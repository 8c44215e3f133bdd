import QtQuick
import Korvel.Platform
import Korvel.Notices

ManagementChatCommentView {
    id: reply

    authorLabel: author
    dateLabel: date
    commentBody: message
    isNewMark: mark
    bottomLine: line
    width: parent?.width
    height: column.height

    Icon {
        x: Theme.gap
        y: Theme.gap
        visible: !reply.isOwn
        name: "subdirectory_arrow_right"
        size: 36
        color: Theme.accentText
    }
    Stack {
        id: column
        padding: Theme.gap
        leftPadding: reply.isOwn ? 60 : 80
        rightPadding: reply.isOwn ? 60 : 35
        spacing: Theme.gapTiny

        Row {
            spacing: Theme.gapSmall

            CaptionText { id: author; bold: true }
            SmallText { id: date; anchors.verticalCenter: parent.verticalCenter }
            Badge { id: mark; textKey: "AnnouncementNew"; tone: Theme.danger }
        }
        BodyText { id: message }
    }
    Divider { id: line; anchors.bottom: parent.bottom }
}
