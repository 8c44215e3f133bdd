import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

ToolLinkGroupView {
    id: group

    width: parent.childWidth
    height: title.y + title.height

    Rectangle { y: title.y + 7; width: 6; height: 30; radius: 3; color: Theme.accent }
    HeadingText { id: title; x: 22; y: Theme.gapSmall; width: parent.width - x; text: group.groupTitle }
}
