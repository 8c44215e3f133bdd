import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MyPageVersionView {
    width: parent?.childWidth ?? parent?.width
    implicitHeight: card.height
    localVersion: installed.label
    latestVersion: latest.label
    updateButtonView: update

    Card {
        id: card
        padding: Theme.margin

        BodyText { textKey: "MyPageVersionLabel" }
        Item {
            width: parent.childWidth
            height: facts.height

            Stack {
                id: facts
                width: update.x
                spacing: 0

                InfoRow { id: installed; nameKey: "MyPageLocalVersion"; nameWidth: 130 }
                InfoRow { id: latest; nameKey: "MyPageLatestVersion"; nameWidth: 130 }
            }
            MyPageButtonView {
                id: update
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: pill.width
                height: pill.height
                button: pill

                PrimaryButton { id: pill; width: 260; compact: true }
            }
        }
    }
}
