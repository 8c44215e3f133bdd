import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

SouvenirCheckInLogItemSet {
    header: day
    item: entry

    SouvenirCheckInLogDateHeader {
        id: day
        anchors.fill: parent
        weekImage: week
        weekTextureTable: ["home/week/sun.png", "home/week/mon.png", "home/week/tue.png", "home/week/wed.png",
            "home/week/thu.png", "home/week/fri.png", "home/week/sat.png"]

        Row {
            anchors { left: parent.left; leftMargin: Theme.margin; bottom: parent.bottom; bottomMargin: Theme.gapTiny }
            spacing: Theme.gapSmall

            HeadingText { text: day.dateText }
            Picture {
                id: week
                anchors.verticalCenter: parent.verticalCenter
                width: 70
                height: 30
                visible: false
            }
        }
    }
    SouvenirCheckInLogItem {
        id: entry
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 6; bottomMargin: 6 }
        badge: frame.picture
        button: tap
        userNameTextColor: Theme.accentText

        Panel { anchors.fill: parent }
        SouvenirFrame {
            id: frame
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            size: 124
            earned: entry.isCheckIn
        }
        Stack {
            id: lines
            x: frame.x + frame.width + Theme.gap
            width: parent.width - x - Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            IconText {
                visible: text !== ""
                text: entry.messageText
                icon: entry.isCheckIn ? "place" : entry.isReceived ? "card_giftcard" : entry.isSent ? "send" : ""
                color: entry.isCheckIn ? Theme.success : entry.isReceived ? Theme.warning : Theme.accentText
            }
            BodyText { text: entry.spotName; bold: true; maxLines: 1 }
            CaptionText { text: entry.infoText; markup: true; maxLines: 1 }
        }
        SmallText {
            anchors { right: parent.right; rightMargin: Theme.gap }
            y: 28
            text: entry.timeText
        }
        DefaultButton {
            id: tap
            anchors.fill: parent

            PressWash { radius: Theme.radius }
        }
    }
}
