import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Notices

AnnouncementCategoryListDialogView {
    subtitleLabel: page.titleLabel
    announcementsContainer: rows
    rowTemplate: AnnouncementLinkViewTemplate {}
    seeMoreButton: more
    emptyState: empty
    headerContorollScrollRect: list

    DialogPage {
        id: page

        ScrollStack {
            id: list
            padding: 0
            stack.bottomPadding: Theme.gapLarge

            Stack { id: rows; spacing: 0 }
            EmptyState { id: empty; icon: "notifications_none"; textKey: "AnnouncementListEmpty" }
            SeeMoreButton { id: more }
        }
    }
}
