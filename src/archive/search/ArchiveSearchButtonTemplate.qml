import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Archive

ArchiveSearchButton {
    // Only the icon, for a header's end.
    property bool compact: false

    button: area
    inputSearchWord: inlineInput
    implicitWidth: Theme.controlHeight
    implicitHeight: 68

    DefaultButton {
        id: area

        anchors.fill: parent

        FieldBox { visible: !area.parent.compact; radius: height / 2 - 2 }
        PressWash { radius: height / 2 - 2 }
        Icon {
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            name: "search"
            size: 40
            color: area.parent.compact ? Theme.text : Theme.textMuted
        }
        BodyText {
            x: 76
            anchors.verticalCenter: parent.verticalCenter
            visible: !area.parent.compact
            color: Theme.textMuted
            textKey: "ArchiveSearchButtonLabel"
        }
    }
    SearchField { id: inlineInput; visible: false }
}
