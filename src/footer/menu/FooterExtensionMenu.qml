import QtQuick
import Korvel.Platform
import Korvel.Footer

FooterExtensionView {
    id: menu

    readonly property real cellWidth: defaultFeatureButtonSize.width * footerScale
    readonly property real cellHeight: defaultFeatureButtonSize.height * footerScale

    parentShortCutButtons: shortCuts
    groupAllButtons: section
    parentAllButtons: grid
    placeholder: gap
    insertCursor: cursor
    textHeaderSortByLongTap: hint.label
    defaultFeatureButtonSize: Qt.size(140, 148)
    spacing: Qt.size(2, Theme.gapSmall)
    padding: Theme.gap
    allButtonsGuideHeight: 56 * footerScale
    iconTextures: ({
        "GamePoint": "flag", "CheckIn": "place", "ProfileSetting": "account_circle", "Reminder": "alarm",
        "Friend": "people", "Comment": "chat", "Passbook": "account_balance_wallet", "AnimeList": "live_tv",
        "RelatedServices": "link", "Help": "help", "Setting": "settings", "Request": "rate_review",
        "Archive": "collections_bookmark", "Purchase": "shopping_cart"
    })
    originFeatureButton: FooterFeatureButton {
        width: menu.cellWidth
        height: menu.cellHeight
        footerScale: menu.footerScale
    }

    IconText {
        id: hint
        anchors { horizontalCenter: parent.horizontalCenter; bottom: section.top }
        scale: menu.footerScale
        transformOrigin: Item.Bottom
        icon: "touch_app"
        iconColor: Theme.textMuted
        color: Theme.textMuted
    }
    Row { id: shortCuts; x: grid.x }
    Item {
        id: section
        anchors { fill: parent; topMargin: menu.allButtonsGuideHeight }

        Grid {
            id: grid
            anchors.horizontalCenter: parent.horizontalCenter
            y: menu.padding
            columns: menu.columns
            columnSpacing: menu.spacing.width
            rowSpacing: menu.spacing.height
        }
    }
    Item {
        id: gap
        visible: false
        width: menu.cellWidth
        height: menu.cellHeight

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.gapTiny * menu.footerScale
            width: 96 * menu.footerScale
            height: width
            radius: 28 * menu.footerScale
            color: Theme.well
        }
    }
    Item {
        id: cursor
        visible: false
        width: menu.cellWidth
        height: menu.cellHeight

        Rectangle {
            x: menu.isCursorMirrored ? parent.width - 4 : -4
            width: 6
            height: 112 * menu.footerScale
            radius: 3
            color: Theme.accent
        }
    }
}
