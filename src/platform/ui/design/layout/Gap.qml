import QtQuick
import Korvel.Platform

// Extra room in a stack or a row.
Item {
    property real size: Theme.gapSmall

    implicitWidth: size
    implicitHeight: size
}
