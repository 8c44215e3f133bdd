import QtQuick
import Korvel.Platform
import Korvel.Shell

CommonTextDialogView {
    id: root

    title: dialog.titleLabel
    content: dialog.textLabel
    backgroundFilter: dialog.backgroundFilter
    closeButton: close

    CommonDialogPanel {
        id: dialog
        view: root
        isLong: true
        buttons: CommonDialogButton { id: close; text: root.buttonText }
    }
}
