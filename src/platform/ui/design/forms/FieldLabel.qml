import QtQuick
import Korvel.Platform

// Names the field below it.
CaptionText {
    bold: true
}
