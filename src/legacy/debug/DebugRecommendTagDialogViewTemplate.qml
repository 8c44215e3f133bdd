import QtQuick
import Korvel.Platform
import Korvel.Legacy

DebugRecommendTagDialogView {
    closeButton: page.closeButton
    contentRoot: list.stack
    emptyState: nothing
    rowTemplate: DebugRecommendTagItemView {
        toggle: control
        toggleText: control.label
        width: parent?.childWidth
        height: Theme.rowHeight

        Switch {
            id: control
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        }
        Divider { anchors.bottom: parent.bottom }
    }

    DebugPage {
        id: page
        titleKey: "DebugMenu-recommendTag"

        ScrollStack { id: list; padding: 0; spacing: 0 }
        EmptyState {
            id: nothing
            y: 180
            visible: false
            icon: "label_outline"
            textKey: "DebugRecommendTagEmpty"
        }
    }
}
