import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

// A panel of menu rows.
Card {
    padding: 0
    spacing: 0
}
