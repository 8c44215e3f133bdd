import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

// The explanation under a dialog's title.
BodyText {
    color: Theme.textSecondary
    horizontalAlignment: Text.AlignHCenter
}
