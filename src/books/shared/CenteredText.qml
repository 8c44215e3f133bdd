import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

// The running text of a small dialog.
BodyText {
    color: Theme.textSecondary
    horizontalAlignment: Text.AlignHCenter
}
