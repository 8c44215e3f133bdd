import QtQuick
import Korvel.Platform
import Korvel.Home

EachDayMovieAreaView {
    group: movies

    DateNewMovieGroupViewTemplate { id: movies }
}
