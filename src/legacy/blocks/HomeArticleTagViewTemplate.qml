import QtQuick
import Korvel.Platform
import Korvel.Legacy

HomeArticleTagView {
    id: tag

    label: badge.label
    backgroundColor: Theme.accent
    width: badge.width
    height: badge.height

    Badge { id: badge; tone: tag.backgroundColor }
}
