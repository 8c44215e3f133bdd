import QtQuick
import Korvel.Platform
import Korvel.Notices

ReminderResultPopupDialogView {
    title: dialog.titleLabel
    content: message
    settingsButton: settings
    closeButton: close
    backKeyButton: close

    DialogPanel {
        id: dialog
        buttons: [
            SecondaryButton { id: close },
            PrimaryButton { id: settings; textKey: "ReminderResultPopupSettingsButtonLabel" }
        ]

        BodyText { id: message; color: Theme.textSecondary; horizontalAlignment: Text.AlignHCenter }
    }
}
