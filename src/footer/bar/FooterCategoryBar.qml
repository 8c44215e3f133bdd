import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Footer

FooterCategoriesView {
    id: bar

    scrollRect: scroll
    buttons: row
    addCategoryButton: add
    addCategoryButtonObject: standIn
    buttonView: FooterCategoriesButtonView {
        width: face.implicitWidth
        height: bar.height
        label: face.label

        SubTabFace { id: face }
    }

    ChildScrollRect {
        id: scroll
        width: bar.width - add.width - Theme.gapSmall
        height: bar.height
        horizontal: true
        vertical: false

        Row { id: row; leftPadding: Theme.gapTiny }
    }
    CaptionText {
        id: standIn
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        bold: true
        textKey: "FooterHome"
    }
    Rectangle {
        anchors { left: scroll.right; verticalCenter: parent.verticalCenter }
        width: Theme.hairline
        height: 40
        color: Theme.divider
    }
    IconButton {
        id: add
        anchors { right: parent.right; rightMargin: Theme.gapTiny }
        size: bar.height
        icon: "add"
    }
}
