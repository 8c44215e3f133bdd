import QtQuick
import Korvel.Platform
import Korvel.Shell

// A full-page dialog: a header with its title and `actions`, its children as the body, and the back and close bar.
// The dialog's view finds the bar and the animation by itself, so a whole template can be:
//
//   FooDialogView {
//       DialogPage {
//           titleKey: "FooTitle"
//           ScrollStack { BodyText { textKey: "FooText" } }
//       }
//   }
PageFrame {
    // What stands still between the body and the bar, such as a submit button.
    property alias aboveFooter: above.data
    // What stands between the back and close buttons.
    property alias inFooter: bar.contents
    property alias closeIcon: bar.closeIcon
    readonly property alias footerBar: bar

    footer: [
        Stack { id: above; spacing: 0 },
        DialogFooterBar { id: bar }
    ]
}
