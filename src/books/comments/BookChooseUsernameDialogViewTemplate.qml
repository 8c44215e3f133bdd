import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

BookChooseUsernameDialogView {
    usernameInputField: panel.field
    submitButton: panel.submitButton
    backKeyButton: panel.cancelButton

    NicknamePanel { id: panel }
}
