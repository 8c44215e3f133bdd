import QtQuick
import Korvel.Platform

// The head of the dialogs that name a tab.
Stack {
    property alias bodyKey: body.textKey
    readonly property alias field: name

    padding: Theme.margin

    CaptionText { id: body; height: implicitHeight + Theme.gapSmall }
    FieldLabel { textKey: "NewsCategoryDialog-TabName" }
    TextField {
        id: name
        counter: true
        placeholderKey: "NewsCategoryDialog-TabName-PlaceHolder"
    }
}
