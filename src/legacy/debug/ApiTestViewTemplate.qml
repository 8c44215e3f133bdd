import QtQuick
import Korvel.Platform
import Korvel.Legacy

ApiTestView {
    close: leave
    backKeyButton: leave
    buttons: [login, token, user, payments]
    resultText: result

    PageFrame {
        titleKey: "DebugMenu-apiTest"
        actions: Button {
            id: leave
            width: Theme.controlHeight
            height: width

            PressWash { radius: leave.width / 2 }
            Icon { anchors.centerIn: parent; name: "close" }
        }

        Stack {
            id: calls
            padding: Theme.margin
            spacing: Theme.gapSmall

            EvenRow {
                SecondaryButton { id: login; textKey: "ApiTestLogin" }
                SecondaryButton { id: token; textKey: "ApiTestRefreshToken" }
            }
            EvenRow {
                SecondaryButton { id: user; textKey: "ApiTestUserInfo" }
                SecondaryButton { id: payments; textKey: "ApiTestPaymentLogs" }
            }
        }
        Panel {
            anchors { fill: parent; margins: Theme.margin; topMargin: calls.height }

            ScrollStack {
                padding: Theme.gap

                CaptionText { id: result; textKey: "ApiTestHint" }
            }
        }
    }
}
