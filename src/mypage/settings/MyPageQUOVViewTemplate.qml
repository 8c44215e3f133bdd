import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MyPageQUOVView {
    id: view

    width: parent?.childWidth ?? parent?.width
    implicitHeight: card.height
    linkButton: link
    descriptionOpenButton: about
    unlinkArea: invitation

    Card {
        id: card
        padding: Theme.margin
        spacing: Theme.gap

        Item {
            width: parent.childWidth
            height: link.height

            Icon {
                id: mark
                anchors.verticalCenter: parent.verticalCenter
                name: view.linked ? "verified_user" : "link_off"
                size: 40
                color: view.linked ? Theme.success : Theme.textMuted
            }
            BodyText { x: mark.width + Theme.gapSmall; anchors.verticalCenter: parent.verticalCenter; textKey: "MyPageQUOVLinkLabel" }
            PrimaryButton { id: link; anchors.right: parent.right; width: 200; compact: true }
        }
        Stack {
            id: invitation
            spacing: Theme.gapTiny

            CaptionText { textKey: "MyPageQUOVUnLinkDescription" }
            TextButton { id: about; x: -padding; width: implicitWidth; textKey: "MyPageQUOVDescriptionOpen"; trailingIcon: "chevron_right" }
        }
    }
}
