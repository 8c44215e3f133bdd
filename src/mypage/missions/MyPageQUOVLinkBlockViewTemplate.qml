import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MyPageQUOVLinkBlockView {
    id: view
    width: parent?.childWidth ?? parent?.width
    height: Math.max(80, (invitation.visible ? offer.height : done.height) + 2 * Theme.gapSmall)
    linkYetGroup: invitation
    linkYetLabel: offer
    linkYetButton: link
    linkDoneGroup: confirmation
    linkDoneIconLabel: bonus

    Panel { anchors.fill: parent; color: Theme.alpha(view.linkDoneBonusColor, 0.1) }
    Item {
        id: invitation
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }

        CaptionText {
            id: offer
            width: link.x - Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            markup: true
            color: Theme.text
        }
        OutlineButton {
            id: link
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            compact: true
            textKey: "Mission-QUOV-LinkYet-ButtonLabel"
        }
    }
    Item {
        id: confirmation
        anchors.fill: invitation
        visible: false

        CaptionText {
            id: done
            width: bonus.x - Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            textKey: "Mission-QUOV-LinkDone-Message"
            shrinkToFit: true
            color: Theme.text
        }
        Label {
            id: bonus
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            bold: true
            color: view.linkDoneBonusColor
        }
    }
}
