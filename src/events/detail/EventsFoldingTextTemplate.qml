import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Events

EventsFoldingText {
    id: block

    property alias titleKey: heading.textKey

    width: parent?.childWidth
    height: card.height
    visible: body.text !== ""
    label: body
    foldButton: more
    fold: motion

    FoldAnimator { id: motion }
    Card {
        id: card
        spacing: Theme.gapTiny

        BodyText { id: heading; bold: true }
        Item {
            width: parent.childWidth
            height: block.isLong ? block.descriptionHeight + Math.ceil((body.height - block.descriptionHeight) * motion.normalizedValue) : body.height
            clip: true

            CaptionText { id: body; width: parent.width }
            Shade { height: 80; tone: Theme.panel; visible: block.isLong && !block.isOpen }
        }
        TextButton {
            id: more
            visible: block.isLong
            textKey: block.isOpen ? "EventsInfo-Collapse" : "EventsInfo-Expand"
            trailingIcon: block.isOpen ? "expand_less" : "expand_more"
        }
    }
}
