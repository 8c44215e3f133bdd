import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

QZ_TitleView {
    width: parent.width
    height: line.height
    image: line.picture
    titleName: line.heading
    author: line.caption
    description: synopsis

    PressWash {}
    TitleLine {
        id: line
        heading.maxLines: 1
        picture.fillMode: Picture.Fit

        SmallText { id: synopsis; maxLines: 2 }
    }
}
