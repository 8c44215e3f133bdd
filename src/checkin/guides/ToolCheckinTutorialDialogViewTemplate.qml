import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

ToolCheckinTutorialDialogView {
    closeButton: panel.closeButton
    image: panel.image

    WalkThroughPanel { id: panel; key: "ToolCheckinTutorial"; icons: ["my_location", "directions_walk", "stars"] }
}
