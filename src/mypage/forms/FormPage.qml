import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

// The frame of a form: the lead text and its children scroll over the back and next buttons, and give way to the thanks.
PageFrame {
    id: page

    required property FormDialogView form
    default property alias pages: column.data
    property alias backKey: back.textKey
    property alias nextKey: next.textKey
    property alias closeKey: close.textKey
    property alias thanksTitleKey: thanksTitle.textKey
    property alias thanksKey: thanks.textKey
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
        Stack {
            anchors.verticalCenter: parent.verticalCenter
            visible: page.form.showsEnd
            padding: Theme.gapLarge
            spacing: Theme.gap

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "mark_email_read"; size: 160; color: Theme.success }
            TitleText { id: thanksTitle; horizontalAlignment: Text.AlignHCenter }
            BodyText { id: thanks; color: Theme.textSecondary; horizontalAlignment: Text.AlignHCenter }
        }
    ]
}
