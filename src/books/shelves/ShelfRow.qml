import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

// The inside of a shelf's row, with a star if it `hasFavorite`.
DefaultButton {
    id: row

    property bool hasFavorite: false
    readonly property alias line: content
    readonly property alias favorite: star

    width: parent.width
    height: content.height

    PressWash {}
    TitleLine { id: content; endRoom: row.hasFavorite ? 72 : 0 }
    Toggle {
        id: star
        anchors { right: parent.right; rightMargin: Theme.gapTiny; verticalCenter: parent.verticalCenter }
        width: 96
        height: 96
        visible: row.hasFavorite

        MarkFace { isOn: star.isOn; showsText: false }
    }
}
