import QtQuick
import Korvel.Platform
import Korvel.Shell

// What the common dialogs share: the title, the text, and a button beside the panel.
DialogPanel {
    id: dialog

    required property CommonDialogBaseView view
    // A long text stands flush left; a message is centred.
    property bool isLong: false
    readonly property alias textLabel: message
    readonly property alias backgroundFilter: filter

    titleLabel.visible: view.hasTitle && title !== ""

    Button {
        id: filter
        parent: dialog.scrim
        anchors.fill: parent
    }
    BodyText {
        id: message
        visible: text !== ""
        fontSize: dialog.view.hasTitle ? Theme.fontBody : Theme.fontTitle
        color: dialog.titleLabel.visible ? Theme.textSecondary : Theme.text
        horizontalAlignment: dialog.isLong ? Text.AlignLeft : Text.AlignHCenter
    }
}
