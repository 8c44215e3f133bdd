#pragma once

#include "framework/base.h"
#include "platform/ui/design/theme.h"

namespace korvel::home {

// The feed must know a cell's height before the cell has a view, so presenters and templates share these.
class FeedMetrics : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  THEME_VALUE(qreal, dateTextHeight, 52)
  THEME_VALUE(qreal, articleBlockHeight, 240)
  THEME_VALUE(qreal, movieTextHeight, 37)
  THEME_VALUE(qreal, movieBlockHeight, 240)
  THEME_VALUE(qreal, moreGroupHeight, 47.8)
  // Over the pick-up articles, the live videos and the ranking.
  THEME_VALUE(qreal, headingHeight, 80)
  THEME_VALUE(qreal, pickupItemHeight, 76)
  THEME_VALUE(qreal, liveItemHeight, 184)
  THEME_VALUE(qreal, rankingItemHeight, 184)
};

}  // namespace korvel::home
