import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

ToolFeatureButtonView {
    id: view

    feature: ToolFeatureButtonView.Checkin
    icon: "place"
    buttonFeature: tap
    width: 216
    height: 176

    Panel { anchors.fill: parent; color: tap.interactable ? Theme.selected : Theme.well }
    Stack {
        anchors.verticalCenter: parent.verticalCenter
        visible: tap.interactable
        spacing: Theme.gapTiny

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: view.icon; size: 64; color: Theme.accentText }
        CenteredText { text: view.featureName; fontSize: Theme.fontCaption; bold: true; color: Theme.text }
    }
    RedDot {
        anchors { right: parent.right; top: parent.top; margins: Theme.gapSmall }
        visible: view.showsAlert
    }
    DefaultButton {
        id: tap
        anchors.fill: parent

        PressWash { radius: Theme.radius }
    }
}
