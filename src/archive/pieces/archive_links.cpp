#include "archive/pieces/archive_links.h"

#include "framework/device/log_utility.h"
#include "framework/device/url_parameter_utility.h"
#include "framework/dialogs/messages.h"
#include "framework/shared/open_outside.h"
#include "platform/text/text_table.h"

namespace korvel::archive {

Task<> OfferOutsideLink(const QString& url, const QString& name) {
  if (!UrlParameterUtility::IsValidURL(url)) {
    return ShowError(GetText("CommonNetworkErrorMessage"),
                     GetText("HomeArticleGoBookErrorTitle") + "\n" + GetText("DialogInvalidURL"));
  }
  LogUtility::Log("OnOpenInBrowser: loading to browser URL '" + url + "'");
  return IgnoreResult(ConfirmOpenOutside(UrlParameterUtility::SetParameter(url), name));
}

}  // namespace korvel::archive
