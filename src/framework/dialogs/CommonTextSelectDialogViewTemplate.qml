import QtQuick
import Korvel.Platform
import Korvel.Shell

CommonTextSelectDialogView {
    id: root

    title: dialog.titleLabel
    content: dialog.textLabel
    backgroundFilter: dialog.backgroundFilter
    closeButton: close
    selectButton: select

    CommonDialogPanel {
        id: dialog
        view: root
        isLong: true
        buttons: [
            CommonDialogButton { id: close; text: root.buttonText; color: Theme.fill },
            CommonDialogButton { id: select; text: root.selectButtonText }
        ]

        Divider { visible: root.description !== "" }
        BodyText {
            visible: text !== ""
            text: root.description
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
