import QtQuick
import Korvel.Platform

// A glyph of the icon font, by its name. C++ changes it with `SetText`.
Label {
    property string name
    property int size: Theme.iconSize

    width: size
    height: size
    text: name
    fontFamily: Theme.iconFamily
    fontSize: size
    wrap: false
    elide: false
    verticalAlignment: Text.AlignVCenter
}
