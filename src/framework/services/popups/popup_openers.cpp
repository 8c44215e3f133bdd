/*
 * Leads from a popup to its dialog. The check-in and mission openers go straight to their modules,
 * while the notification opener first fetches the announcement that the popup's link names.
 */
#include "framework/services/popups/popup_openers.h"

#include "api/api_request_manager.h"
#include "api/bodies/homes.h"
#include "app/shell.h"
#include "contracts/checkin.h"
#include "contracts/mypage.h"
#include "contracts/notices.h"
#include "platform/text/format.h"

namespace korvel::framework {

Task<> PopupOpeners::OpenCheckin() { return checkin::OpenSouvenirCheckInTopDialog(); }

Task<> PopupOpeners::OpenMission() { return mypage::OpenMyPageGamePoint(); }

Task<> PopupOpeners::OpenNotification(Popups popup) {
  // Parsed before the request, so a link that is no number costs no call to the server; "42" asks
  // for announcement 42.
  const auto id = ParseInt(popup.link);
  if (!id) co_return;
  // A refusal still opens the announcement, with what the answer holds.
  const auto answer =
      co_await Api().Request<HomesGetInfoRequestData>(ApiPaths::HomesGetInfo, HomesGetInfoFormData{.InfoId = *id});
  notices::OpenAnnouncementDialog({.announcementData = answer.result.info, .closeButtonEnable = true});
}

}  // namespace korvel::framework
