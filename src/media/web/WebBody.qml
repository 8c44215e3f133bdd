import QtQuick
import Korvel.Platform
import Korvel.Media

// A web page that fills its parent, over a spinner, or the error text in its place.
WebFrame {
    id: frame

    anchors.fill: parent
    surface: page
    errorText: error
    reloadButton: reload

    Spinner {
        anchors.centerIn: parent
        visible: frame.isLoading
    }
    Item {
        id: page
        anchors.fill: parent
    }
    EmptyState {
        id: error
        anchors.centerIn: parent
        visible: false
        icon: "cloud_off"
        textKey: "WebViewErrorText"

        PrimaryButton {
            id: reload
            anchors.horizontalCenter: parent.horizontalCenter
            width: 400
            visible: frame.canReload
            icon: "refresh"
            textKey: "WebViewReload"
        }
    }
}
