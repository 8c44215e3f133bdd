import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MyPageNoticeView {
    width: parent?.childWidth ?? parent?.width
    implicitHeight: rows.height
    changeActiveButton: push
    openOptionsDialogButton: options

    Stack {
        id: rows

        SectionHeading { textKey: "MyPageNoticeLabel" }
        MenuCard {
            Stack {
                padding: Theme.gapSmall
                leftPadding: Theme.margin
                rightPadding: Theme.margin

                Switch { id: push; textKey: "MyPageNoticePush" }
            }
            Divider { x: Theme.margin; width: parent.width - 2 * x }
            ListRow { id: options; textKey: "MyPageNoticeSettings"; divider: false; trailingIcon: interactable ? "chevron_right" : "" }
        }
    }
}
