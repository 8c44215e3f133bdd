import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MyPageBadgeListChildView {
    id: view

    readonly property alias scroll: scroller

    equipButton: equip
    equippedIcon: worn.picture
    selectedIcon: picked.picture
    selectedState: picked.label
    requirement: mission
    groupName: group
    guidance: hint
    list: grid
    listIsEmpty: empty

    cellTemplate: MyPageBadgeSelectListItem {
        id: cell
        width: (grid.width - 3 * grid.spacing) / 4
        height: width
        badgeIcon: image
        button: tap

        Panel {
            anchors.fill: parent
            color: cell.selected ? Theme.selected : image.visible || cell.isRemoveChoice ? Theme.panel : Theme.well
            border { width: cell.selected ? 4 : 0; color: Theme.accent; pixelAligned: false }
        }
        Picture {
            id: image
            anchors { fill: parent; margins: Theme.gapSmall }

            StandIn { radius: width / 2; icon: "verified_user" }
        }
        Column {
            anchors.centerIn: parent
            visible: !image.visible

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: cell.isRemoveChoice ? "block" : "lock_outline"
                color: cell.isRemoveChoice ? Theme.textSecondary : Theme.outline
            }
            CaptionText { visible: cell.isRemoveChoice; textKey: "EditBadgeLabel-BadgeState-Nothing" }
        }
        DefaultButton {
            id: tap
            anchors.fill: parent

            PressWash { radius: Theme.radius }
        }
    }

    Item {
        anchors { top: summary.bottom; bottom: parent.bottom; bottomMargin: view.isOthers ? 0 : bar.height }
        width: parent.width

        ChildScrollRect {
            id: scroller
            anchors.fill: parent

            Stack {
                padding: Theme.margin

                Grid { id: grid; width: parent.childWidth; columns: 4; spacing: Theme.gapSmall }
                EmptyState { id: empty; visible: false; icon: "military_tech"; textKey: "EditBadgeLabel-ListIsEmpty" }
            }
        }
    }
    Rectangle {
        id: summary
        width: parent.width
        height: 240
        color: Theme.panel

        Row {
            id: sockets
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gapTiny

            Stack {
                width: worn.width
                visible: !view.isOthers
                spacing: Theme.gapTiny

                CaptionText { textKey: "EditBadgeLabel-NowEquippedBadge"; horizontalAlignment: Text.AlignHCenter }
                BadgeSocket { id: worn }
            }
            Icon { y: 94; visible: !view.isOthers; name: "chevron_right"; color: Theme.textMuted }
            Stack {
                width: picked.width
                spacing: Theme.gapTiny

                CaptionText { textKey: "EditBadgeLabel-SelectedBadge"; color: Theme.accentText; horizontalAlignment: Text.AlignHCenter }
                BadgeSocket { id: picked }
            }
        }
        Stack {
            x: sockets.x + sockets.width + Theme.gap
            width: parent.width - x - Theme.margin
            anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: 20 }
            spacing: 4

            CaptionText { id: hint; textKey: "EditBadgeLabel-SelectedBadge-GuidanceLabel" }
            SmallText { id: group; visible: text !== ""; maxLines: 1 }
            BodyText { id: mission; visible: text !== ""; maxLines: 3 }
        }
    }
    ActionBar {
        id: bar
        anchors.bottom: parent.bottom
        visible: !view.isOthers

        PrimaryButton { id: equip; textKey: "EditBadgeLabel-EquipSelectBadge" }
    }
}
