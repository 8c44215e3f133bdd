import QtQuick
import Korvel.Platform
import Korvel.Media

TessilsNoteView {
    component BarButton: IconButton {
        size: bar.height
        iconSize: 48 * bar.barScale
    }

    footer: bar
    webViewBody: web
    closeMessage: message

    Rectangle {
        width: parent.width
        height: bar.y
        color: Theme.ground

        WebBody { id: web }
    }
    TessilsNoteFooter {
        id: bar
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.barHeight * barScale
        backButton: back
        forwardButton: forward
        browserButton: browser
        closeButton: close

        Scrim { color: Theme.bar }
        Divider {}
        Row {
            x: Theme.gapSmall
            spacing: Theme.gap

            BarButton { id: back; icon: "arrow_back"; muted: !bar.canGoBack }
            BarButton { id: forward; icon: "arrow_forward"; muted: !bar.canGoForward }
        }
        Row {
            anchors { right: parent.right; rightMargin: Theme.gapSmall }
            spacing: Theme.gap

            BarButton { id: browser; icon: "open_in_browser" }
            BarButton { id: close; icon: "close" }
        }
    }
    TessilsNoteCloseMessage {
        id: message
        anchors.fill: parent
        visible: false
        closeButton: yes
        cancelButton: no

        DialogPanel {
            buttons: [
                SecondaryButton { id: no; textKey: "TessilsNoteCloseMessageCancelButtonLabel" },
                PrimaryButton { id: yes; textKey: "TessilsNoteCloseMessageCloseButtonLabel" }
            ]

            HeadingText { textKey: "TessilsNoteCloseMessage"; horizontalAlignment: Text.AlignHCenter }
        }
    }
}
