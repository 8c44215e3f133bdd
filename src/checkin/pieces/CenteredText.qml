import QtQuick
import Korvel.Platform

// A dialog's message.
BodyText {
    color: Theme.textSecondary
    horizontalAlignment: Text.AlignHCenter
}
