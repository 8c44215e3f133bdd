import QtQuick
import Korvel.Platform

// A panel that stacks its children and is as high as they are.
Panel {
    default property alias contents: stack.data
    property alias padding: stack.padding
    property alias spacing: stack.spacing
    readonly property alias content: stack

    width: parent?.childWidth ?? parent?.width
    implicitHeight: stack.height

    Stack {
        id: stack
        padding: Theme.gap
    }
}
