import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

StartCategorySelectView {
    progressBar: page.progressBar
    sendButton: send
    skipButton: skip
    grid: tiles
    emptyState: noTags

    originCategoryButton: CategoryButton {
        id: interest
        width: Math.floor((tiles.width - 2 * tiles.spacing) / 3)
        height: page.isShort ? 156 : 240
        button: tile
        buttonImage: tile.picture
        buttonText: tile.label

        PictureTile { id: tile; picked: interest.isClicked }
    }

    StartPage {
        id: page
        titleKey: "StartRecommendSelectTitle"
        leadKey: "StartRecommendSelectLead"
        buttons: [
            PrimaryButton { id: send; textKey: "StartRecommendSelectSend" },
            SecondaryButton { id: skip; textKey: "StartRecommendSelectSkip" }
        ]

        Grid { id: tiles; width: parent.childWidth; columns: 3; spacing: Theme.gapSmall }
        EmptyState { id: noTags; icon: "category"; textKey: "StartRecommendSelectEmpty" }
    }
}
