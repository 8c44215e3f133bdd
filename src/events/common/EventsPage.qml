import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Events

// The frame of every events dialog. Its children show once the dialog is filled.
DialogPage {
    id: page

    required property EventsDialogView dialog
    default property alias filling: content.data
    readonly property alias help: helpIcon

    actions: HelpIconButton { id: helpIcon; helpImageId: 18 }
    contents: [
        Item {
            id: content
            anchors.fill: parent
            visible: page.dialog.isFilled
        },
        EmptyState {
            anchors.verticalCenter: parent.verticalCenter
            visible: page.dialog.hasFailed
            icon: "cloud_off"
            textKey: "EventsCommon-LoadFailed"
        }
    ]
}
