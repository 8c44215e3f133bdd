import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Notices

ReminderDialogView {
    helpButton: help
    snapScrollView: tabs.pager
    scheduleTab: tabs.firstTab
    tagTab: tabs.secondTab
    tags: switches
    title: headline
    date: published
    articleThumbnail: thumbnail
    scheduleTitleDescription: limit
    fields: inputs
    addScheduleButton: add
    linkButton: link

    DialogPage {
        titleKey: "ReminderDialogTitle"
        actions: HelpIconButton { id: help }
        inFooter: TextButton { id: link; icon: "alarm"; textKey: "ReminderLinkButtonLabel" }

        Item {
            id: article
            width: parent.width
            height: thumbnail.height + 2 * Theme.gap

            Thumbnail { id: thumbnail; x: Theme.margin; y: Theme.gap; width: 200; height: 150 }
            Stack {
                x: thumbnail.x + thumbnail.width + Theme.gap
                width: parent.width - x - Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0

                BodyText { id: headline; bold: true; maxLines: 3 }
                CaptionText { id: published; color: Theme.textMuted }
            }
        }
        TabbedPages {
            id: tabs
            anchors.topMargin: article.height
            firstKey: "ReminderScheduleTabLabel"
            secondKey: "ReminderTagTabLabel"

            PagedStack {
                spacing: Theme.gapSmall

                CaptionText { textKey: "ReminderScheduleDescription" }
                FieldLabel { id: limit }
                ScheduleFieldsTemplate { id: inputs; messageLimit: 30; dateLabelKey: "ReminderScheduleDateTimeLabel" }
                Gap { size: Theme.gapTiny }
                PrimaryButton { id: add; icon: "alarm_add"; textKey: "ReminderAddLabel" }
            }
            PagedStack {
                CaptionText { textKey: "ReminderTagDescription" }
                TagSwitches { id: switches; emptyKey: "ReminderNoArticleTag" }
            }
        }
    }
}
