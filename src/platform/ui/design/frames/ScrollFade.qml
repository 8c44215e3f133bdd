import QtQuick
import Korvel.Platform

// Shows, while more of a scroll view's content lies below, that the view scrolls. It takes no input.
//
// Without `cue` it fades out the view's foot. With `cue` it covers none of the view: a line marks the foot, and a
// downward arrow on a chip of its own stands in the `cueRoom` just below it, which the frame keeps free while its
// content `overflows`. A fade or an arrow over the view would stand on the glyphs of the last line that it shows.
Item {
    id: fade

    required property ScrollView view
    // The height of what the view scrolls.
    required property real extent
    property color tone: Theme.panel
    property bool cue: false
    // The room that a frame keeps under the view for the cue, and the most that the view may take when it does.
    readonly property real cueRoom: 44
    // Judged against the room that the frame offers without the cue, so that keeping the cue's room cannot undo it.
    function overflows(room) {
        return extent > room + 0.5
    }

    x: view.x
    y: view.y + view.height - height
    width: view.width
    height: cue ? Theme.hairline : 72
    visible: extent - view.offset.y > view.height + 1

    Rectangle {
        anchors.fill: parent
        visible: !fade.cue
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(fade.tone, 0) }
            GradientStop { position: 1; color: fade.tone }
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: fade.cue
        color: Theme.divider
    }
    Rectangle {
        objectName: "scrollCue"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height + Math.round((fade.cueRoom - height) / 2)
        visible: fade.cue
        width: 72
        height: 32
        radius: height / 2
        color: Theme.well

        Icon {
            anchors.centerIn: parent
            name: "expand_more"
            size: 40
            color: Theme.textSecondary
        }
    }
}
