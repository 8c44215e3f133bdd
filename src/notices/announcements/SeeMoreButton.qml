import QtQuick
import Korvel.Platform

// Loads the next page of the list above it.
OutlineButton {
    anchors.horizontalCenter: parent.horizontalCenter
    width: 420
    textKey: "AnnouncementSeeMore"
    trailingIcon: "expand_more"
}
