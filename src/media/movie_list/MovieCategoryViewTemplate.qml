import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Media

MovieCategoryView {
    content: rows
    width: parent?.width
    height: rows.height
    rowTemplate: MovieCategoryListItemView {
        id: item
        button: line
        thumbnail: line.thumbnail
        title: line.title
        width: parent?.width
        height: 170

        MovieLine { id: line; row: item }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.panel
    }
    CustomVerticalLayoutGroup { id: rows; width: parent.width }
}
