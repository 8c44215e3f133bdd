import QtQuick
import Korvel.Platform
import Korvel.Media

// A video's picture with its overlays. `actions` stand at the right end of its controls.
YTVideoPlayerController {
    property alias actions: extra.data

    component MiddleButton: VideoButton {
        anchors.centerIn: parent
        size: 120
        color: Theme.scrim
    }

    player: video
    scrubber: scrub
    overlayLoadNotStarted: notStarted
    overlayLoading: loading
    overlayError: error
    overlayPlayMainControls: controls
    buttonControl: whole
    buttonPause: pause
    buttonResume: resume
    buttonReplay: replay
    controlsSubView: bar
    buttonVolume: volume
    sliderVolume: volumeSlider
    textTime: time

    VideoPlayer { id: video; picture: playback }
    YTVideoScrubber { id: scrub; player: video; slider: seekSlider }
    Rectangle {
        anchors.fill: parent
        color: "black"
    }
    Picture { id: playback; anchors.fill: parent }
    Icon { id: notStarted; anchors.centerIn: parent; name: "movie"; size: 96; color: Theme.outline }
    Spinner { id: loading; anchors.centerIn: parent }
    Rectangle {
        id: error
        anchors.fill: parent
        color: Theme.ink

        EmptyState { anchors.centerIn: parent; padding: 0; icon: "error_outline"; textKey: "MovieLoadError" }
    }
    Item {
        id: controls
        anchors.fill: parent

        Button { id: whole; anchors.fill: parent }
        Rectangle {
            id: bar
            anchors.bottom: parent.bottom
            width: parent.width
            height: 136
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Theme.scrim }
            }

            CaptionText {
                id: time
                x: Theme.margin
                anchors.verticalCenter: buttons.verticalCenter
                color: Theme.text
            }
            Row {
                id: buttons
                anchors { right: parent.right; rightMargin: Theme.gapSmall; bottom: seekSlider.top; bottomMargin: -8 }

                SliderBar { id: volumeSlider; anchors.verticalCenter: parent.verticalCenter; width: 200; value: 1 }
                VideoButton { id: volume; icon: volumeSlider.value > 0 ? "volume_up" : "volume_off" }
                Row { id: extra }
            }
            SliderBar {
                id: seekSlider
                x: Theme.gapSmall
                anchors.bottom: parent.bottom
                width: parent.width - 2 * x
            }
        }
        MiddleButton { id: pause; icon: "pause" }
        MiddleButton { id: resume; icon: "play_arrow" }
        MiddleButton { id: replay; icon: "replay" }
    }
}
