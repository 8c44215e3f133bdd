import QtQuick
import Korvel.Platform
import Korvel.Home

ScrollTailedAreaView {
    id: tail

    tailedText: message
    tailedButton: links

    // An empty feed has the whole screen for its message.
    EmptyState {
        y: 160
        visible: tail.isEmpty
        icon: "description"
    }
    Stack {
        y: tail.isEmpty ? 404 : links.visible ? 48 : 64
        spacing: Theme.gap

        CaptionText { id: message; horizontalAlignment: Text.AlignHCenter }
        OutlineButton {
            id: links
            anchors.horizontalCenter: parent.horizontalCenter
            width: 460
            textKey: "HomeArticleListTailsButtonText"
            trailingIcon: "chevron_right"
        }
    }
}
