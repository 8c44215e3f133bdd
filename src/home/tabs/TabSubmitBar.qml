import QtQuick
import Korvel.Platform

// A count against its limit, beside the button that goes on.
Rectangle {
    property alias textKey: submit.textKey
    property alias icon: submit.icon
    property alias countKey: caption.textKey
    property bool showsCount: true
    readonly property alias button: submit
    readonly property alias countLabel: count

    width: parent.width
    height: submit.height + 2 * Theme.gap
    color: Theme.panel

    Column {
        visible: parent.showsCount
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter

        SmallText { id: caption; textKey: "NewsCategoryDialog-TagSelect-CountLabel" }
        TitleText { id: count }
    }
    PrimaryButton {
        id: submit
        x: parent.showsCount ? 260 : Theme.margin
        y: Theme.gap
        width: parent.width - x - Theme.margin
    }
}
