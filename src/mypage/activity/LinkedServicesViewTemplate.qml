import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

LinkedServicesView {
    missionScreenBtn: missions
    relatedServicesParent: rows

    linkedServiceItemViewTemplate: LinkedServiceItemView {
        id: service
        width: rows.width
        height: 128
        serviceNameLabel: name
        connectBtn: toggle

        Panel { anchors.fill: parent }
        HeadingText {
            id: name
            x: Theme.margin
            width: toggle.x - x - Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            maxLines: 2
        }
        PillButton {
            id: toggle
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            width: 200
            compact: true
            // Unlinking can be undone by linking again: a quiet button, not a warning.
            color: service.isConnected ? "transparent" : Theme.accent
            borderColor: service.isConnected ? Theme.outline : "transparent"
        }
    }

    DialogPage {
        titleKey: "LinkedServicesDialogTitle"
        aboveFooter: ActionBar {
            SecondaryButton { id: missions; icon: "flag"; textKey: "MyPagePointMissionList" }
        }

        ScrollStack { Stack { id: rows } }
    }
}
