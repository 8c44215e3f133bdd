import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Media

DemoYTCustomVideoLibrary {
    loader: source
    urlInput: url
    clearButton: clear
    loadButton: load
    logText: log
    titleText: title
    uploaderText: uploader
    filePathText: path
    lengthText: length

    YTVideoLoader { id: source }
    DialogPage {
        titleKey: "MovieDemoTitle"

        ScrollStack {
            VideoControls {
                width: parent.childWidth
                height: width * 9 / 16
                loader: source
            }
            TextField { id: url; placeholderKey: "MovieDemoPlaceholder" }
            EvenRow {
                SecondaryButton { id: clear; textKey: "MovieDemoClear" }
                PrimaryButton { id: load; textKey: "MovieDemoLoad" }
            }
            Card {
                CaptionText { id: title }
                CaptionText { id: uploader }
                CaptionText { id: path }
                CaptionText { id: length }
            }
            SmallText { id: log }
        }
    }
}
