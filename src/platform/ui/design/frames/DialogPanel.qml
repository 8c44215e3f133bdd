import QtQuick
import Korvel.Platform

// A panel in the middle of a dimmed screen, and never over the header's place. It stacks its children under the title,
// and scrolls them when they do not fit, ending at a whole line, with the scroll cue below; its `buttons` stand side by
// side below that and stay in sight. A template that sizes a child to the screen takes `room`, the most that the
// children may fill without scrolling.
Item {
    id: dialog

    default property alias contents: column.data
    property alias buttons: buttonRow.data
    property alias title: heading.text
    property alias titleKey: heading.textKey
    property alias spacing: column.spacing
    property real padding: Theme.gapLarge
    property real panelWidth: Theme.dialogWidth
    readonly property alias titleLabel: heading
    readonly property alias animator: motion
    readonly property alias scrim: shade
    readonly property alias panel: sheet
    readonly property alias content: column
    // The tallest that the panel may be: the screen below the header's place, less a margin at either end.
    readonly property real maxHeight: height - roomTop - Theme.gapSmall
    readonly property real room: maxHeight - sheet.footHeight
    readonly property real roomTop: Theme.barHeight + Theme.gapSmall

    anchors.fill: parent
    opacity: motion.value

    OpenCloseAnimator { id: motion }
    Scrim { id: shade }
    InputBlocker {
        id: sheet

        readonly property real footHeight: buttonRow.count > 0 ? Theme.gap + buttonRow.height + dialog.padding : 0
        // The cue's room between the scrolled children and the buttons, kept only while they scroll.
        readonly property real cueHeight: cue.overflows(dialog.room) ? cue.cueRoom : 0

        anchors.horizontalCenter: parent.horizontalCenter
        // On half a pixel, round corners show a seam in the software renderer.
        y: Math.round(Math.max((parent.height - height) / 2, dialog.roomTop))
        width: dialog.panelWidth
        height: scroll.height + cueHeight + footHeight
        scale: 0.94 + 0.06 * motion.value

        Panel {
            anchors.fill: parent
            radius: Theme.radiusLarge
            border { width: Theme.hairline; color: Theme.alpha(Theme.text, 0.06); pixelAligned: false }
        }
        ScrollView {
            id: scroll
            width: parent.width
            room: dialog.room - sheet.cueHeight
            movementType: ScrollView.Clamped

            Stack {
                id: column
                padding: dialog.padding
                bottomPadding: buttonRow.count > 0 ? Theme.gapSmall : padding
                spacing: Theme.gap

                TitleText {
                    id: heading
                    visible: text !== ""
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
        ScrollFade { id: cue; view: scroll; extent: column.height; cue: true }
        EvenRow {
            id: buttonRow
            y: scroll.height + sheet.cueHeight + Theme.gap
            leftPadding: dialog.padding
            rightPadding: dialog.padding
        }
    }
}
