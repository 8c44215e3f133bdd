import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Media

MoviePlayerDialogView {
    id: view

    ytLoader: source
    buttonPause: picture.buttonPause
    buttonFullScreen: fullScreen
    movieInfoContainer: info
    movieTitle: heading
    channelAndDate: byline
    channelButton: channel
    channelRawImage: face
    videosList: videos
    articlesList: articles

    YTVideoLoader { id: source }
    Binding { target: page.footerBar; property: "visible"; value: !view.isFullScreen }
    DialogPage {
        id: page
        hasHeader: false
        color: view.isFullScreen ? "black" : Theme.ground

        ScrollStack {
            id: info
            anchors.topMargin: picture.height
            visible: !view.isFullScreen
            padding: 0
            spacing: Theme.gapSmall

            Rectangle {
                width: parent.width
                height: texts.height + 2 * Theme.gap
                color: Theme.panel

                Avatar {
                    id: face
                    x: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    size: 80
                    icon: "live_tv"

                    DefaultButton { id: channel; anchors.fill: parent }
                }
                Stack {
                    id: texts
                    x: face.x + face.width + Theme.gap
                    y: Theme.gap
                    width: parent.width - x - Theme.margin
                    spacing: 4

                    HeadingText { id: heading; fontSize: Theme.fontBody; lineHeight: 0.95; maxLines: 2 }
                    CaptionText { id: byline; maxLines: 1 }
                }
            }
            RelatedVideosListTemplate { id: videos }
            RelatedArticlesListTemplate { id: articles }
        }
        // An upright video leaves some room for what lies below it.
        VideoControls {
            id: picture
            x: (parent.width - width) / 2
            y: view.isFullScreen ? (parent.height - height) / 2 : 0
            width: view.pictureSize.width
            height: view.isFullScreen ? view.pictureSize.height : Math.min(view.pictureSize.height, parent.height * 0.7)
            rotation: view.isFullScreen ? 90 : 0
            loader: source
            actions: VideoButton { id: fullScreen; icon: view.isFullScreen ? "fullscreen_exit" : "fullscreen" }
        }
    }
}
