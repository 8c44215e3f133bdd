import QtQuick
import Korvel.Platform
import Korvel.Notices

TagSwitchList {
    property alias emptyKey: empty.textKey

    tagListParent: rows
    baseTagView: NoticeDialogOptionViewTemplate {}
    tagNoText: empty
    width: parent.childWidth
    height: empty.visible ? empty.height : rows.height

    Stack { id: rows; spacing: Theme.gapTiny }
    EmptyState { id: empty; icon: "label_off" }
}
