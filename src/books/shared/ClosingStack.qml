import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

// The middle of a chapter's closing page: a farewell, and below it the children.
Stack {
    id: stack

    anchors.centerIn: parent
    // Clear of the footer, which is higher than the header.
    anchors.verticalCenterOffset: -60
    width: 620
    spacing: Theme.gap

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: stack.parent.height > 1100
        name: "import_contacts"
        size: 96
        color: Theme.accent
    }
    TitleText { textKey: "BookViewerEndTitle"; horizontalAlignment: Text.AlignHCenter }
    CaptionText {
        height: implicitHeight + Theme.gap
        textKey: "BookViewerEndMessage"
        horizontalAlignment: Text.AlignHCenter
    }
}
