import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

FriendBlockView {
    id: view

    rankImage: rank
    button: row
    width: parent.childWidth
    height: row.height

    ListRow {
        id: row
        text: view.userName
        detail: view.lastLogin + "\n" + view.souvenirCount
        leading: Avatar { id: rank; size: 88; icon: "military_tech" }
    }
}
