import QtQuick
import Korvel.Platform

// A cell that is empty on purpose, such as a place in a row that no badge has taken yet: a quiet well of the cell's
// shape. It never takes the stand-in, which is for a picture that is expected.
Rectangle {
    property real size: 88

    width: size
    height: size
    radius: size / 2
    color: Theme.well
}
