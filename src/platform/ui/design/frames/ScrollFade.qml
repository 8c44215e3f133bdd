import QtQuick
import Korvel.Platform

// Fades out the foot of a scroll view while more of its content lies below, so that a view cut off by the screen shows
// that it scrolls. It stands over the view's foot and takes no input.
Rectangle {
    required property ScrollView view
    // The height of what the view scrolls.
    required property real extent
    property color tone: Theme.panel
    // Also points down at what lies below, where the fade alone could pass for a line that is dimmed.
    property bool cue: false

    x: view.x
    y: view.y + view.height - height
    width: view.width
    height: 72
    visible: extent - view.offset.y > view.height + 1
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.alpha(tone, 0) }
        GradientStop { position: 1; color: tone }
    }

    Icon {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        visible: parent.cue
        name: "expand_more"
        size: 48
        color: Theme.textSecondary
    }
}
