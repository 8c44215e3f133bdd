import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Notices

NoticeDialogView {
    helpButton: help
    recommend: recommendRow
    unactive: ringing
    categories: switches
    openReminderListButton: reminders
    headerContorollScrollRect: list
    rightHeaderOperationAreaCorrect: 120

    DialogPage {
        titleKey: "NoticeDialogTitle"
        actions: HelpIconButton { id: help }

        ScrollStack {
            id: list

            CaptionText { textKey: "NoticeDialogContent" }
            NoticeDialogOptionViewTemplate {
                id: recommendRow
                indent: 60

                Icon {
                    x: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !ringing.visible
                    name: "notifications_off"
                    color: Theme.textMuted
                }
                Icon {
                    id: ringing
                    x: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    name: "notifications_active"
                    color: Theme.accentText
                }
            }
            SectionHeading { textKey: "NoticeDialogEachSettingLabel" }
            TagSwitches { id: switches; emptyKey: "NoticeDialogNoCategory" }
            Gap { size: Theme.gapTiny }
            OutlineButton { id: reminders; icon: "alarm"; textKey: "ReminderListDialogTitle" }
        }
    }
}
