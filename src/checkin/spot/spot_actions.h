#pragma once

#include "api/records/check_ins.h"
#include "platform/async/task.h"
#include "platform/scene/ref.h"
#include "platform/text/date_time.h"

// What the dialogs that show a spot have in common.
namespace korvel::checkin {

using Spot = std::shared_ptr<SouvenirAreaDetail>;

// The geofence was never started, since the user has not allowed location.
bool IsNotAgreement();
// The user stands in one of the spot's circles.
bool InGeoArea(const SouvenirAreaDetail& spot);
bool HasCheckedInOnDayOf(const SouvenirAreaDetail& spot, DateTime now);
// The user stands in a circle of the spot that today's check-ins have not used. False when those cannot be read.
bool InUnusedGeoArea(const SouvenirAreaDetail& spot);
// The text over the check-in button.
QString CheckInMarquee(const SouvenirAreaDetail& spot);

void ShowNotAgreementMessage();
void ShowCheckInMessage(const QString& textKey);

// Checks in, after asking if the souvenirs would not all fit. Cancelled when the user says no; throws `Refused` when
// the server does, which the user has then been told.
Task<SouvenirCheckInsExecuteResultData> ConfirmAndCheckIn(Spot spot);

// Opens the friend list for giving that souvenir away. False when the server does not know it.
Task<bool> OpenPresentFlow(int souvenirId, Ref<Item> topTransform = nullptr);

}  // namespace korvel::checkin
