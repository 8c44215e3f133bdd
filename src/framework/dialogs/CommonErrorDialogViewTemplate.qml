import QtQuick
import Korvel.Platform
import Korvel.Shell

CommonErrorDialogView {
    id: root

    title: dialog.titleLabel
    content: dialog.textLabel
    closeButton: ok

    CommonDialogPanel {
        id: dialog
        view: root
        // Not a key: this dialog also tells that the texts could not be loaded.
        buttons: CommonDialogButton { id: ok; text: "OK" }
    }
}
