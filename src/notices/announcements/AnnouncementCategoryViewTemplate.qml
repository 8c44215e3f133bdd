import QtQuick
import Korvel.Platform
import Korvel.Notices

AnnouncementCategoryView {
    categoryTitle: heading.label
    announcementContainer: rows
    rowTemplate: AnnouncementLinkViewTemplate {}
    openListButton: openList
    seeMoreButton: more
    emptyLabelContainer: empty
    emptyListLabel: empty.label
    width: parent?.width
    height: column.height

    Stack {
        id: column
        spacing: 0

        SectionHeading {
            id: heading
            height: 96
            inset: Theme.margin

            TextButton { id: openList; visible: false; textKey: "AnnouncementOpenList"; trailingIcon: "chevron_right"; padding: 0 }
        }
        Stack { id: rows; spacing: 0 }
        EmptyState { id: empty; icon: "notifications_none" }
        Gap { size: Theme.gap }
        SeeMoreButton { id: more; visible: false }
    }
}
