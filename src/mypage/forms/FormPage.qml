import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

// The frame of a form: the lead text and its children scroll over the back and next buttons, and give way to the thanks
// (the form's end view).
PageFrame {
    id: page

    required property FormDialogView form
    default property alias pages: column.data
    property alias backKey: back.textKey
    property alias nextKey: next.textKey
    property alias closeKey: close.textKey
    property alias thanks: ending.data
    readonly property alias helpButton: help
    readonly property alias description: lead
    readonly property alias backButton: back
    readonly property alias nextButton: next
    readonly property alias closeButton: close
    readonly property alias mask: blocker

    hasHeader: !form.showsEnd
    actions: HelpIconButton { id: help }
    footer: ActionBar {
        SecondaryButton { id: back; visible: !page.form.showsEnd }
        PrimaryButton {
            id: next
            visible: !page.form.showsEnd
            muted: blocker.visible

            InputBlocker { id: blocker; anchors.fill: parent }
        }
        PrimaryButton { id: close; visible: page.form.showsEnd }
    }
    contents: [
        ScrollStack {
            id: scroller

            readonly property bool confirming: page.form.showsConfirm

            visible: !page.form.showsEnd
            onConfirmingChanged: content.y = 0

            BodyText { id: lead; color: Theme.textSecondary }
            Stack { id: column; spacing: Theme.gap }
        },
        Item {
            id: ending
            anchors.verticalCenter: parent.verticalCenter
            width: parent?.width ?? 0
            height: childrenRect.height
            visible: page.form.showsEnd
        }
    ]
}
