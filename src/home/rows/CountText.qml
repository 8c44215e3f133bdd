import QtQuick
import Korvel.Platform

// An article's number of comments or likes.
IconText {
    fontSize: Theme.fontSmall
    color: Theme.textMuted
}
