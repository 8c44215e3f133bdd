import QtQuick
import Korvel.Platform
import Korvel.Notices

AnnouncementLinkView {
    id: link

    announcementBtn: row
    titleLabel: row.label
    dateLabel: row.detailLabel
    newIcon: mark
    width: parent?.width
    height: row.height

    ListRow {
        id: row
        color: Theme.panel
        trailingIcon: link.opensBrowser ? "open_in_new" : "chevron_right"

        Badge { id: mark; textKey: "AnnouncementNew"; tone: Theme.danger }
    }
}
