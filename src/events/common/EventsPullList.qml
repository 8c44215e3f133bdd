import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Events

// A list that asks for its next page when it is pulled past its end.
ScrollStack {
    id: list

    readonly property alias pull: controller

    data: ScrollRectPullActionController {
        id: controller
        scrollRect: list
        actionType: ScrollRectPullActionController.Bottom
        tensile: 40 - list.height
    }
}
