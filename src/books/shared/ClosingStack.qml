import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

// The middle of a chapter's closing page: a farewell, and below it the children.
Stack {
    anchors.centerIn: parent
    width: 620
    spacing: Theme.gap

    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "import_contacts"; size: 96; color: Theme.accent }
    TitleText { textKey: "BookViewerEndTitle"; horizontalAlignment: Text.AlignHCenter }
    CaptionText {
        height: implicitHeight + Theme.gap
        textKey: "BookViewerEndMessage"
        horizontalAlignment: Text.AlignHCenter
    }
}
