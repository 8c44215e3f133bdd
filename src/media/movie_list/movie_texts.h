#pragma once

#include "framework/base.h"
#include "platform/text/date_time.h"

// The lengths and ages that movie rows show.
namespace korvel::media {

inline constexpr auto kUnknownLength = "--:--";

// A playback time without its leading zeros: "5:30", "1:02:03", and under a minute "00:05".
QString SetUpTime(const QString& time, const QString& whenZero = kUnknownLength);

// For a category's row: by whole days and calendar months, then the date itself. Empty for a date to come.
QString PublishDateAdjustment(const QString& date, DateTime now);
// For a related movie: by the time passed, up to years. Empty for a text that is no date.
QString RelatedPublishDateAdjustment(const QString& date, DateTime now);

}  // namespace korvel::media
