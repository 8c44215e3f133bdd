import QtQuick
import Korvel.Platform

// A developer's page, closed from its header.
PageFrame {
    readonly property alias closeButton: close

    actions: IconButton { id: close; icon: "close" }
}
