import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

// The user's card over tabs that stick to the top, and under them the `MissionList`s that are its children.
YupoScrollRect {
    id: body

    default property alias pages: strip.data
    property alias showsUser: userBlock.visible
    property alias shortcuts: shortcutRow.data
    property alias tabs: tabRow.tabs
    // What stands between the tabs and the pages.
    property alias notes: noteStack.data
    readonly property alias userInfo: user
    readonly property alias nowPoint: points
    readonly property alias tabsHome: home
    readonly property alias pager: snap
    // A screen that is short for its width, as a tablet's, gives the pages more room with a tighter card.
    readonly property bool isShort: height < 1000

    anchors.fill: parent

    contentData: [
        Stack {
            spacing: 0

            Stack {
                id: userBlock
                padding: Theme.margin
                topPadding: body.isShort ? Theme.gapSmall : Theme.gap
                bottomPadding: topPadding

                MyPageUserInfoViewTemplate {
                    id: user
                    compact: body.isShort
                    // A short screen stacks the shortcuts at the card's right, which spares their row.
                    sideWidth: body.isShort && shortcutRow.count > 0 ? 220 : 0

                    CaptionText { id: points; shrinkToFit: true }
                    Grid {
                        id: shortcutRow

                        readonly property bool aside: user.side.visible
                        readonly property int count: Array.prototype.filter.call(visibleChildren, child => !(child instanceof Repeater)).length
                        readonly property real childWidth: aside ? width : (width + spacing) / Math.max(count, 1) - spacing

                        parent: user.sideWidth > 0 ? user.side : user.rows
                        width: parent.childWidth
                        columns: aside ? 1 : Math.max(count, 1)
                        spacing: Theme.gapSmall
                    }
                }
            }
            Item { id: home; width: body.width; height: tabRow.height }
            Stack { id: noteStack; spacing: 0 }
            BaseSnapScrollView {
                id: snap
                width: body.width
                // Even a short page lets the tabs reach the top.
                height: Math.max(strip.height, body.height - tabRow.height - noteStack.height)
                parentScrollRect: body

                Row {
                    id: strip

                    readonly property real pageWidth: snap.width
                }
            }
        },
        TabRow { id: tabRow; y: Math.max(home.y, body.offset.y) }
    ]
}
