import QtQuick
import Korvel.Platform
import Korvel.Home

// Opens one of the blocks above the days.
SectionHeading {
    height: FeedMetrics.headingHeight
    inset: Theme.margin
}
