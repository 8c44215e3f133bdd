import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MyPageSpecialMissionView {
    id: view
    width: parent?.childWidth ?? parent?.width
    height: card.height
    title: card.title
    point: card.point
    getTag: card.getButton
    getText: card.getButton.label
    getButton: card.getButton
    mask: card.mask
    receivedText: card.receivedText
    infoButton: info
    infoLabel: info.label
    gpPointImage: card.pointIcon
    checkInImage: campaign
    gamePointRewardIconImage: points
    awardRewardIconImage: award
    badgeRewardIconImage: badge
    badgeAndAwardRewardIconImage: both
    badgeRewardIconImageInBadgeAndAward: both
    missionClearIconImage: cleared

    MissionCard {
        id: card
        row: view
        marks: IconText { id: campaign; icon: "place"; textKey: "SpecialMissionCampaign"; color: Theme.accentText }
        leading: Item {
            width: 88
            height: 88

            RewardDisc { id: points; icon: "stars" }
            RewardDisc { id: award; icon: "local_offer"; tone: Theme.accentText }
            RewardBadgePicture { id: badge }
            RewardBadgePicture {
                id: both

                RewardDisc { x: 54; y: 54; size: 42; icon: "local_offer"; tone: Theme.accentText }
            }
            Rectangle {
                id: cleared
                x: -8
                y: -8
                width: 36
                height: 36
                radius: 18
                color: Theme.success

                Icon { anchors.centerIn: parent; name: "check"; size: 28 }
            }
        }

        TextButton { id: info; height: 52; padding: 0; trailingIcon: "chevron_right" }
    }
}
