import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Notices

AnnouncementListDialogView {
    snapScrollView: tabs.pager
    announcementsTabButton: tabs.firstTab
    notificationsTabButton: tabs.secondTab
    announcementNewBadge: tabs.firstTab.redDot
    notificationNewBadge: tabs.secondTab.redDot
    important: importantBlock
    threads: threadBlock
    notifications: notificationBlock

    DialogPage {
        hasHeader: false

        TabbedPages {
            id: tabs
            firstKey: "HomeAnnouncementTabAnnouncement"
            secondKey: "HomeAnnouncementTabNotification"

            PagedStack {
                padding: 0
                spacing: 0

                AnnouncementCategoryViewTemplate { id: importantBlock }
                AnnouncementCategoryViewTemplate { id: threadBlock }
            }
            PagedStack {
                padding: 0

                AnnouncementCategoryViewTemplate { id: notificationBlock }
            }
        }
    }
}
