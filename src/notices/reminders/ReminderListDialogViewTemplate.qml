import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Notices

ReminderListDialogView {
    helpButton: help
    snapScrollView: tabs.pager
    scheduleTab: tabs.firstTab
    tagTab: tabs.secondTab
    tags: switches
    scheduleLabel: limit
    scheduleListParent: rows
    baseScheduleView: ScheduleOptionViewTemplate {}
    scheduleNoText: empty

    DialogPage {
        titleKey: "ReminderListDialogTitle"
        actions: HelpIconButton { id: help; helpImageId: 14 }

        TabbedPages {
            id: tabs
            firstKey: "ReminderScheduleTabLabel"
            secondKey: "ReminderTagTabLabel"

            PagedStack {
                scrollEnabled: !empty.visible

                CaptionText { textKey: "ReminderListScheduleDescription" }
                FieldLabel { id: limit; visible: !empty.visible }
                Stack { id: rows; spacing: Theme.gap }
                EmptyState { id: empty; icon: "alarm_off"; textKey: "ReminderListNoScheduleText" }
            }
            PagedStack {
                scrollEnabled: !switches.tagNoText.visible

                CaptionText { textKey: "ReminderListTagDescription" }
                FieldLabel { textKey: "ReminderTagDescription"; visible: !switches.tagNoText.visible }
                TagSwitches { id: switches; emptyKey: "ReminderListNoTagText" }
            }
        }
    }
}
