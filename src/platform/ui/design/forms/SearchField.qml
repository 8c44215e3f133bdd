import QtQuick
import Korvel.Platform

TextField {
    implicitHeight: 76
    radius: height / 2
    icon: "search"
}
