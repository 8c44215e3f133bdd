import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Events

EventsInfoDialogView {
    id: root
    helpButton: page.help
    titleText: name
    eventImage: image
    lotteryMark: marks.lottery
    firstComeMark: marks.firstCome
    dateText: when.label
    saleText: seller.label
    otherText: other.label
    officialSiteText: site.label
    officialSiteButton: siteButton
    detail: about
    notice: cautions
    schedule: groups

    EventsPage {
        id: page
        dialog: root
        titleKey: "EventsInfo-Title"

        ScrollStack {
            Thumbnail { id: image; radius: Theme.radius; icon: "event" }
            Stack {
                spacing: Theme.gapTiny

                ReserveMarks { id: marks }
                TitleText { id: name }
            }
            Card {
                InfoRow { id: when; nameKey: "EventsInfo-Date"; nameWidth: 130 }
                InfoRow { id: seller; nameKey: "EventsInfo-Sale"; nameWidth: 130 }
                InfoRow { id: other; nameKey: "EventsInfo-Other"; nameWidth: 130; visible: text !== "" }
                InfoRow {
                    id: site
                    nameKey: "EventsInfo-OfficialSite"
                    nameWidth: 130
                    visible: text !== ""
                    label { color: Theme.accentText; underline: true }

                    DefaultButton { id: siteButton; anchors.fill: parent; PressWash { radius: Theme.radiusSmall } }
                }
            }
            EventsFoldingTextTemplate { id: about; titleKey: "EventsInfo-Detail" }
            EventsFoldingTextTemplate { id: cautions; titleKey: "EventsInfo-Notice" }
            SectionHeading { textKey: "EventsInfo-Schedule" }
            EventsScheduleViewTemplate { id: groups; visible: root.hasSchedule }
            EmptyState { visible: !root.hasSchedule; padding: Theme.gap; icon: "event_busy"; textKey: "EventsInfo-NoSchedule" }
        }
    }
}
