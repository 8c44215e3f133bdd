import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MyPageProfileView {
    id: view

    helpButton: help
    userId: pseudonym.label
    copyUserIdButton: copy
    qrButton: qr
    userName: nickname.label
    editNameButton: rename
    userRank: rank.label
    userRankIcon: rankPicture
    userInfoView: info
    userRankDescriptionLinkButton: aboutRanks
    userRankHistoryLinkButton: history
    badgeIcon: badge.picture
    emptyBadge: badge.label
    editBadgeButton: editBadge
    awardLabel: award.label
    editAwardButton: editAward
    toggleActivityButton: activity
    quovView: quov
    quovEditButton: portal
    headerContorollScrollRect: list
    rightHeaderOperationAreaCorrect: 120

    // A named value, with its children at the right.
    component Fact: Item {
        default property alias trailing: tail.data
        property alias nameKey: name.textKey
        readonly property alias label: value

        width: parent.childWidth
        height: Math.max(texts.height, tail.height)
        data: [
            Stack {
                id: texts
                width: tail.x - Theme.gapSmall
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0

                CaptionText { id: name; color: Theme.textMuted }
                TitleText { id: value; shrinkToFit: true }
            },
            Row {
                id: tail
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: Theme.gapSmall
            }
        ]
    }
    component EditButton: IconButton { icon: "edit"; size: 76; iconSize: 36; color: Theme.fill }

    DialogPage {
        titleKey: "MyPageProfileTitle"
        actions: HelpIconButton { id: help }

        ScrollStack {
            id: list

            Card {
                padding: Theme.margin
                spacing: Theme.gap

                Fact { id: nickname; nameKey: "NameLabel"; EditButton { id: rename } }
                Divider {}
                Fact {
                    id: pseudonym
                    nameKey: "UserIDLabel"
                    label.fontSize: Theme.fontBody

                    SecondaryButton { id: copy; compact: true; icon: "content_copy"; textKey: "CopyUserIDButtonLabel" }
                    SecondaryButton { id: qr; compact: true; icon: "qr_code"; textKey: "QRPopup-Button" }
                }
            }
            Card {
                padding: Theme.margin

                Row {
                    spacing: Theme.gap

                    Picture {
                        id: rankPicture
                        width: 104
                        height: 104

                        StandIn { radius: width / 2; icon: "military_tech" }
                    }
                    Stack {
                        width: 480
                        anchors.verticalCenter: parent.verticalCenter

                        Fact { id: rank; nameKey: "UserRankLabel" }
                    }
                }
                MyPageUserInfoView {
                    id: info
                    width: parent.childWidth
                    height: experience.height + Theme.gapTiny
                    nowEXP: experience.now
                    nextEXPLabel: experience.nextLabel
                    nextEXP: experience.next
                    expSlider: experience.slider

                    ExperienceBar { id: experience }
                }
                CaptionText { textKey: "UserRankDescription"; color: Theme.textMuted }
                EvenRow {
                    OutlineButton { id: aboutRanks; compact: true; textKey: "UserRankDescriptionLink" }
                    OutlineButton { id: history; compact: true; textKey: "UserRankHistoryLink" }
                }
            }
            Stack {
                SectionHeading { textKey: "BadgeAndAwardLabel" }
                Card {
                    padding: Theme.margin
                    spacing: Theme.gap

                    Item {
                        width: parent.childWidth
                        height: badge.height

                        BadgeSocket { id: badge; size: 120 }
                        SecondaryButton {
                            id: editBadge
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            compact: true
                            textKey: "EditBadgeButtonLabel"
                        }
                    }
                    Divider {}
                    Fact {
                        id: award
                        nameKey: "UserAward"
                        label.color: view.hasAward ? Theme.text : Theme.textMuted

                        EditButton { id: editAward }
                    }
                }
            }
            Card {
                padding: Theme.margin

                Switch { id: activity; textKey: "ActivityPubliclySettingLabel" }
            }
            Stack {
                SectionHeading { textKey: "QUOVLabel" }
                MyPageQUOVViewTemplate { id: quov }
                Card {
                    padding: Theme.margin
                    spacing: Theme.gap

                    CaptionText { textKey: "QUOVDescription" }
                    SecondaryButton { id: portal; textKey: "QUOVButtonLabel"; trailingIcon: interactable ? "chevron_right" : "" }
                }
            }
        }
    }
}
