import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Home
import Korvel.Legacy

OperationCheckView {
    homeEnhancedScroller: source
    modifyButton: modify
    addButton: add

    HomeScrollerDelegate { id: source; list: cells }
    PageFrame {
        titleKey: "OperationCheckTitle"

        Rectangle {
            id: tools
            width: parent.width
            height: buttons.height + 2 * Theme.gapSmall
            color: Theme.panel

            EvenRow {
                id: buttons
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin

                SecondaryButton { id: modify; compact: true; icon: "refresh"; textKey: "OperationCheckModify" }
                PrimaryButton { id: add; compact: true; icon: "add"; textKey: "OperationCheckAdd" }
            }
        }
        ChildScrollRect {
            anchors { fill: parent; topMargin: tools.height }

            VirtualList { id: cells }
        }
        EmptyState {
            y: 180
            visible: cells.height === 0
            icon: "cloud_off"
            textKey: "OperationCheckEmpty"
        }
    }
}
