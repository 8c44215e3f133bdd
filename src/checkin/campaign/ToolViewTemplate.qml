import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

ToolView {
    buttonToolHelp: help
    scrollCampaignPreviewList: scroll
    cardList: scroll.stack
    cardTemplate: ToolCheckinPreviewViewTemplate {}
    parentNoCampaignPreviewList: empty

    DialogPage {
        titleKey: "ToolFeature-Checkin"
        actions: HelpIconButton { id: help }

        ScrollStack { id: scroll }
        EmptyState { id: empty; anchors.centerIn: parent; visible: false; icon: "place"; textKey: "ToolNoCampaignList" }
    }
}
