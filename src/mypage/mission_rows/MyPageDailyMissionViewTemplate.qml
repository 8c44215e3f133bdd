import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MyPageDailyMissionView {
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

    MissionCard { id: card; row: view }
}
