import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

// The card of a spot: its souvenir, or a question mark, beside its marks, name, status and period.
Panel {
    id: face

    required property SouvenirRowView row
    property bool leadsOn: false
    readonly property alias picture: frame.picture

    width: parent.width
    height: Math.max(frame.height, lines.height) + 40

    SouvenirFrame {
        id: frame
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        size: 132
        known: face.row.isAcquired
        earned: face.row.isOwn
    }
    Stack {
        id: lines
        x: frame.x + frame.width + Theme.gap
        width: face.width - x - 60
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Row {
            visible: face.row.isNew || face.row.isLimited || face.row.isSuspended
            spacing: Theme.gapTiny

            Badge { visible: face.row.isNew; text: "NEW"; tone: Theme.danger }
            Badge { visible: face.row.isLimited; textKey: "Souvenir-Common-Limited-Label"; tone: Theme.warning; soft: true }
            Badge { visible: face.row.isSuspended; textKey: "Souvenir-Suspended-Badge"; tone: Theme.danger; soft: true }
        }
        BodyText { visible: text !== ""; text: face.row.spotName; bold: true; maxLines: 2 }
        IconText {
            text: face.row.status
            icon: face.row.isOwn ? "check_circle" : face.row.isAcquired ? "card_giftcard" : "radio_button_unchecked"
            iconColor: face.row.isOwn ? Theme.success : face.row.isAcquired ? Theme.warning : Theme.textMuted
            color: face.row.isAcquired ? Theme.textSecondary : Theme.textMuted
        }
        SmallText { visible: text !== ""; text: face.row.dates; color: Theme.warning; shrinkToFit: true }
    }
    Icon {
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        visible: face.leadsOn
        name: "chevron_right"
        color: Theme.textMuted
    }
}
