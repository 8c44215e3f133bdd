import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

// A drop-down that asks for a choice while its first entry is the chosen one.
SelectBox {
    id: box

    // The open list keeps clear of the form's buttons.
    bottomInset: Theme.controlHeight + 2 * Theme.gap

    Binding { target: box.label; property: "visible"; value: box.value > 0 }
    BodyText {
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        visible: box.value === 0
        textKey: "MyPageRequestSelectCategoryLabel"
        color: Theme.textMuted
    }
}
