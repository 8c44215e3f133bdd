import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

EditUserNameDialog {
    inputField: panel.field
    submitButton: panel.submitButton
    closeButton: panel.cancelButton

    NicknamePanel { id: panel }
}
