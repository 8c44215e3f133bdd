import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

// A comic's page on a dark ground. Children make up the closing page.
ComicPages {
    id: area

    default property alias closing: closingPage.data

    anchors.fill: parent
    image: picture
    data: [
        Rectangle { anchors.fill: parent; color: Theme.ink },
        Picture { id: picture; anchors.fill: parent; visible: !area.isLastPage },
        EmptyState {
            anchors.centerIn: parent
            visible: area.hasFailed && !area.isLastPage
            icon: "broken_image"
            textKey: "BookViewerPageFailed"
        },
        Spinner { anchors.centerIn: parent; visible: area.isLoading && !area.isLastPage; color: Theme.accent },
        Item { id: closingPage; anchors.fill: parent; visible: area.isLastPage }
    ]
}
